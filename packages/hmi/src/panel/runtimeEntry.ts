// Built into /panel/runtime.js: boots the panel once the script has run.

import { bootPanel } from "./boot";

bootPanel(window);
