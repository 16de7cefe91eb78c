export type CadCommandGroup = "Draw" | "Modify" | "Annotate" | "View" | "File";

export interface CadCommand {
  id: string;
  name: string;
  aliases: string[];
  hint: string;
  group: CadCommandGroup;
}

const c = (id: string, name: string, aliases: string[], group: CadCommandGroup, hint: string): CadCommand => ({
  id,
  name,
  aliases,
  hint,
  group,
});

export const cadCommands: readonly CadCommand[] = [
  c("line", "LINE", ["L"], "Draw", "A straight segment between two points."),
  c("rect", "RECTANGLE", ["REC", "RECT"], "Draw", "A rectangle from two opposite corners."),
  c("circle", "CIRCLE", ["C"], "Draw", "Centre, then a point on the circumference."),
  c("arc", "ARC", ["A"], "Draw", "Centre, then start, then end."),
  c("ellipse", "ELLIPSE", ["EL"], "Draw", "Centre, then a corner of its box."),
  c("polyline", "PLINE", ["PL"], "Draw", "A chain of segments. Enter finishes it."),
  c("point", "POINT", ["PO"], "Draw", "A snap target you place deliberately."),
  c("hatch", "HATCH", ["H"], "Draw", "Shade a closed region. Enter closes it."),
  c("trim", "TRIM", ["TR"], "Modify", "Cut a line back to what crosses it."),
  c("extend", "EXTEND", ["EX"], "Modify", "Stretch a line until it meets something."),
  c("offset", "OFFSET", ["O"], "Modify", "A parallel copy at a distance."),
  c("fillet", "FILLET", ["F"], "Modify", "Round a corner. Radius zero closes it."),
  c("copy", "COPY", ["CO", "CP"], "Modify", "Duplicate the selection."),
  c("move", "MOVE", ["M"], "Modify", "Drag the selection. Alt drag copies."),
  c("erase", "ERASE", ["E", "DEL"], "Modify", "Delete the selection."),
  c("array", "ARRAY", ["AR"], "Modify", "Rows and columns of the selection."),
  c("polararray", "POLARARRAY", ["ARP"], "Modify", "Copies of the selection round a centre."),
  c("rotate", "ROTATE", ["RO"], "Modify", "Turn the selection ninety degrees."),
  c("mirror", "MIRROR", ["MI"], "Modify", "Flip the selection."),
  c("scale", "SCALE", ["SC"], "Modify", "Resize the selection."),
  c("select", "SELECT", ["S", "ESC"], "Modify", "Back to the pointer."),
  c("text", "TEXT", ["T", "DT"], "Annotate", "A single line of text."),
  c("dimension", "DIM", ["D", "DIMLINEAR"], "Annotate", "A measured dimension between two points."),
  c("leader", "LEADER", ["LE"], "Annotate", "An arrow pointing at something, with a note."),
  c("measure", "MEASURE", ["DI", "DIST"], "Annotate", "Distance and angle. Draws nothing."),
  c("zoomfit", "ZOOMFIT", ["ZE", "ZA"], "View", "Frame everything."),
  c("zoomselection", "ZOOMSELECTION", ["ZS"], "View", "Frame the selection."),
  c("ortho", "ORTHO", ["OR", "F8"], "View", "Constrain to the angle step."),
  c("grid", "GRIDSNAP", ["SN", "F9"], "View", "Snap to the grid."),
  c("osnap", "OSNAP", ["OS", "F3"], "View", "Snap to existing geometry."),
  c("undo", "UNDO", ["U"], "File", "Step back."),
  c("redo", "REDO", ["RE"], "File", "Step forward."),
  c("save", "SAVE", ["QSAVE"], "File", "Save this sheet."),
  c("help", "HELP", ["?"], "File", "List every command."),
];

export const commandGroups: readonly CadCommandGroup[] = ["Draw", "Modify", "Annotate", "View", "File"];

export function lookupCommand(text: string): CadCommand | undefined {
  const key = text.trim().toUpperCase();
  if (!key) return undefined;
  return cadCommands.find((command) => command.name === key || command.aliases.includes(key));
}

// Up to six commands whose name or an alias begins with the typed text, in table order.
export function suggestCommands(text: string): CadCommand[] {
  const key = text.trim().toUpperCase();
  if (!key) return [];
  return cadCommands
    .filter((command) => command.name.startsWith(key) || command.aliases.some((alias) => alias.startsWith(key)))
    .slice(0, 6);
}
