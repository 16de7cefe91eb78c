import { lookupCommand, type CadCommand } from "./cadCommands";
import { parseCoordinate, type CadCoordinate } from "./parseCoordinate";

export const COMMAND_LINE_PLACEHOLDER = "A command, or a coordinate: 40,25 or @30,0 or 50<45";
export const COORDINATE_REFUSED = "Nothing is being drawn, so there is no point to measure that from.";
export const HISTORY_LIMIT = 50;
export const RECENT_LIMIT = 20;

export interface PromptState {
  tool: string;
  toolLabel: string;
  selected: number;
  placed: number;
  // The tool's point count, when it has one.
  count?: number;
  // The fillet tool's first line, once picked.
  filletFirst?: boolean;
}

export function commandLinePrompt(s: PromptState): string {
  if (s.tool === "select") return s.selected > 0 ? `${s.selected} selected` : "Select";
  if (s.count !== undefined && s.placed > 0) return `${s.toolLabel}: ${s.placed} of ${s.count}`;
  if ((s.tool === "polyline" || s.tool === "hatch") && s.placed > 0)
    return `${s.toolLabel}: ${s.placed} points, Enter to finish`;
  if (s.tool === "fillet") return s.filletFirst ? "Fillet: second line" : "Fillet: first line";
  return s.toolLabel || "Command";
}

export interface CommandLineHandlers {
  onCommand: (command: CadCommand) => void;
  onCoordinate: (coordinate: CadCoordinate) => boolean;
  onEmptyEnter: () => void;
  onHelp: () => void;
}

export interface EnterResult {
  // The input is cleared and the text goes to the front of the typed history.
  used: boolean;
  message?: string;
}

// What Enter on the command line does with its text.
export function enterCommandLine(text: string, handlers: CommandLineHandlers): EnterResult {
  const trimmed = text.trim();
  if (!trimmed) {
    handlers.onEmptyEnter();
    return { used: false };
  }
  const coordinate = parseCoordinate(trimmed);
  if (coordinate) {
    return handlers.onCoordinate(coordinate) ? { used: true } : { used: false, message: COORDINATE_REFUSED };
  }
  const command = lookupCommand(trimmed);
  if (!command) return { used: false, message: `${trimmed.toUpperCase()} is not a command. Type ? for the list.` };
  if (command.id === "help") handlers.onHelp();
  else handlers.onCommand(command);
  return { used: true };
}

// Newest first, bounded.
export function pushFront(list: readonly string[], entry: string, limit: number): string[] {
  return [entry, ...list].slice(0, limit);
}

// Up walks to older entries (index grows), Down to newer, past the newest back to an empty line (-1).
export function walkHistory(history: readonly string[], index: number, key: "up" | "down"): number {
  if (key === "up") return Math.min(index + 1, history.length - 1);
  return Math.max(index - 1, -1);
}
