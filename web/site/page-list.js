// The page modules, in the tabs' order: a new page joins with its line
// here, as its function joins the core's list.
import parts from './pages/parts.js';
import worst from './pages/worst.js';
import strings from './pages/strings.js';
import driver from './pages/driver.js';
import pulsed from './pages/pulsed.js';

export const pageModules = [parts, worst, strings, driver, pulsed];
