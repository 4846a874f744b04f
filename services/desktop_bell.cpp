// The bell through libcanberra, which is opened at the first ring rather
// than linked: the X11 start, where it is never needed, then loads neither it
// nor its sound decoders. A context is made at the first ring, each sound has
// its own id so that the last can be waited for.
#include "services/desktop_bell.h"

#include <thread>

#include <canberra.h>
#include <dlfcn.h>

// The library's functions this uses, found in it when it is opened.
struct DesktopBell::Canberra {
    void *library = nullptr;
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_change_props_full) changeProps = nullptr;
    decltype(&ca_context_play_full) play = nullptr;
    decltype(&ca_context_playing) playing = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;

    // Opens the library; false, and nothing held, if it or a function is missing.
    bool Open()
    {
        library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return false;
        }
        const bool found =
            Find(contextCreate, "ca_context_create") && Find(contextDestroy, "ca_context_destroy") &&
            Find(changeProps, "ca_context_change_props_full") && Find(play, "ca_context_play_full") &&
            Find(playing, "ca_context_playing") && Find(proplistCreate, "ca_proplist_create") &&
            Find(proplistSets, "ca_proplist_sets") && Find(proplistDestroy, "ca_proplist_destroy");
        if (!found) {
            dlclose(library);
            library = nullptr;
        }
        return found;
    }

    template <typename Function> bool Find(Function &function, const char *name)
    {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym hands back an untyped address
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    }
};

DesktopBell::DesktopBell() = default;

DesktopBell::~DesktopBell()
{
    if (context_ != nullptr) {
        canberra_->contextDestroy(context_);
    }
    // The library stays loaded: a sound thread of it may still be ending.
}

bool DesktopBell::Ready()
{
    if (context_ != nullptr) {
        return true;
    }
    if (unavailable_) {
        return false;
    }
    canberra_ = std::make_unique<Canberra>();
    unavailable_ = !canberra_->Open() || canberra_->contextCreate(&context_) != CA_SUCCESS;
    if (unavailable_) {
        context_ = nullptr;
        return false;
    }
    ca_proplist *application = nullptr;
    if (canberra_->proplistCreate(&application) == CA_SUCCESS) {
        canberra_->proplistSets(application, CA_PROP_APPLICATION_NAME, "LED Resistor Calculator");
        canberra_->proplistSets(application, CA_PROP_APPLICATION_ID, "org.example.led_resistor_calculator");
        canberra_->changeProps(context_, application);
        canberra_->proplistDestroy(application);
    }
    return true;
}

void DesktopBell::Ring()
{
    if (!Ready()) {
        return;
    }
    ca_proplist *sound = nullptr;
    if (canberra_->proplistCreate(&sound) != CA_SUCCESS) {
        return;
    }
    canberra_->proplistSets(sound, CA_PROP_EVENT_ID, "bell");
    canberra_->proplistSets(sound, CA_PROP_EVENT_DESCRIPTION, "Beep");
    // An error (no sound server, no theme) leaves the beep silent, as an X
    // server with its bell turned off would.
    canberra_->play(context_, ++lastId_, sound, nullptr, nullptr);
    canberra_->proplistDestroy(sound);
}

void DesktopBell::LetRingOut(std::chrono::milliseconds most)
{
    if (context_ == nullptr) {
        return;
    }
    constexpr std::chrono::milliseconds kPoll{10};
    const auto deadline = std::chrono::steady_clock::now() + most;
    int playing = 0;
    while (canberra_->playing(context_, lastId_, &playing) == CA_SUCCESS && playing != 0 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPoll);
    }
}
