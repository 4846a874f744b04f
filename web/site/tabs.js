// The pages as an ARIA tablist: one tab stop, the arrow keys, Home and End
// move between the tabs and turn the page, as the desktop's tabs do; each
// panel opens with its page's heading.
export function makeTabs(tablist, panels, pages, onTurn) {
  const tabs = pages.map((page, index) => {
    const tab = document.createElement('button');
    tab.type = 'button';
    tab.setAttribute('role', 'tab');
    tab.id = `tab-${page.id}`;
    tab.textContent = page.title;
    tab.setAttribute('aria-controls', `panel-${page.id}`);
    tab.addEventListener('click', () => select(index, false));
    tablist.append(tab);

    const panel = document.createElement('section');
    panel.setAttribute('role', 'tabpanel');
    panel.id = `panel-${page.id}`;
    panel.setAttribute('aria-labelledby', tab.id);
    panels.append(panel);
    return { tab, panel };
  });

  function select(index, focus) {
    tabs.forEach(({ tab, panel }, i) => {
      const chosen = i === index;
      tab.setAttribute('aria-selected', String(chosen));
      tab.tabIndex = chosen ? 0 : -1;
      panel.hidden = !chosen;
    });
    if (focus) tabs[index].tab.focus();
    onTurn(pages[index].id);
  }

  tablist.addEventListener('keydown', (event) => {
    const current = tabs.findIndex(({ tab }) => tab === document.activeElement);
    if (current < 0) return;
    const last = tabs.length - 1;
    const next = { ArrowRight: current + 1, ArrowLeft: current - 1, Home: 0, End: last }[event.key];
    if (next === undefined) return;
    event.preventDefault();
    select((next + tabs.length) % tabs.length, true);
  });

  return { panels: tabs.map(({ panel }) => panel), select: (id) => select(pages.findIndex((p) => p.id === id), false) };
}
