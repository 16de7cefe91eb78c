// The sheet's background theme: read from the stored preference, chosen from the menu or typed as a colour.
import { useState } from "react";
import { activeTheme, chooseCustomTheme, chooseTheme, CUSTOM_THEME_KEY, THEME_KEY } from "@kirv/cad";
import { backgroundColour } from "../core/answers";

const readTheme = () => {
  try {
    return activeTheme(localStorage.getItem(THEME_KEY), localStorage.getItem(CUSTOM_THEME_KEY));
  } catch {
    return activeTheme(null, null);
  }
};

export function useCadTheme() {
  const [theme, setTheme] = useState(readTheme);
  const pickTheme = (themeId: string) => {
    try {
      chooseTheme(localStorage, themeId);
    } catch {
      // The theme is a preference; it still applies for this visit.
    }
    setTheme(themeId === "custom" ? readTheme() : activeTheme(themeId, null));
  };
  const askCustomColour = () => {
    const colour = backgroundColour(window.prompt("Background colour, as #rrggbb", theme.background));
    if (!colour) return;
    try {
      chooseCustomTheme(localStorage, colour);
    } catch {
      // As above.
    }
    setTheme(activeTheme("custom", colour));
  };
  return { theme, pickTheme, askCustomColour };
}
