import { brightness } from "./colours";

export interface CadTheme {
  id: string;
  name: string;
  background: string;
  grid: string;
  axis: string;
  selection: string;
  snap: string;
  hint: string;
  dark: boolean;
}

const theme = (id: string, name: string, colours: string[], dark: boolean): CadTheme => {
  const [background = "", grid = "", axis = "", selection = "", snap = "", hint = ""] = colours;
  return { id, name, background, grid, axis, selection, snap, hint, dark };
};

export const cadThemes: readonly CadTheme[] = [
  theme("black", "Black", ["#0B0E11", "#1A2027", "#2E3944", "#35B6BB", "#E58A3C", "#7A8894"], true),
  theme("slate", "Slate", ["#1E262E", "#2A343E", "#3D4A57", "#35B6BB", "#E58A3C", "#8A97A3"], true),
  theme("grey", "Grey", ["#3A4048", "#454C55", "#57606B", "#4ED2D7", "#F0A05A", "#A8B2BC"], true),
  theme("paper", "Paper", ["#FFFFFF", "#EEF2F5", "#D5DCE2", "#2C9A9E", "#B4531A", "#7A8894"], false),
  theme("cream", "Cream", ["#F6F2E9", "#EBE5D8", "#D8D0BE", "#2C9A9E", "#B4531A", "#8A8271"], false),
];

export const THEME_KEY = "kirv.cad.theme";
export const CUSTOM_THEME_KEY = "kirv.cad.theme.custom";

const CUSTOM_COLOUR = /^#[0-9A-Fa-f]{6}$/;

function byId(id: string): CadTheme {
  return cadThemes.find((t) => t.id === id) ?? (cadThemes[0] as CadTheme);
}

// The active theme from the two stored values (as the web view's storage gives them).
export function activeTheme(storedId: string | null, storedCustom: string | null): CadTheme {
  if (storedCustom !== null && CUSTOM_COLOUR.test(storedCustom)) {
    const dark = brightness(storedCustom) < 128;
    return { ...byId(dark ? "black" : "paper"), id: "custom", name: "Custom", background: storedCustom, dark };
  }
  return byId(storedId ?? "black");
}

export interface ThemeStorage {
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

export function chooseTheme(storage: ThemeStorage, id: string): void {
  storage.setItem(THEME_KEY, id);
  storage.removeItem(CUSTOM_THEME_KEY);
}

export function chooseCustomTheme(storage: ThemeStorage, colour: string): void {
  storage.setItem(THEME_KEY, "custom");
  storage.setItem(CUSTOM_THEME_KEY, colour);
}

// A layer colour corrected for contrast against the theme ("RRGGBB" in, "#RRGGBB" out).
export function inkOnTheme(layerColour: string, t: Pick<CadTheme, "dark">): string {
  const level = brightness(layerColour);
  if (t.dark && level < 60) return "#E6ECF1";
  if (!t.dark && level > 205) return "#0F1A24";
  return `#${layerColour}`;
}
