// What the model is told when it lays out a screen.

import type { LadderTag } from "@kirv/ladder";
import { MODEL_WIDGET_KINDS } from "../model/widgetKinds";
import type { AlarmDef, HmiTag, HmiWidget, Size } from "../model/types";

/** What the model is told about the screen it lays out. */
export interface ScreenContext {
  readonly plcTags: readonly LadderTag[];
  readonly hmiTags: readonly HmiTag[];
  readonly size: Size;
  readonly widgets: readonly HmiWidget[];
  readonly slugs: readonly string[];
  readonly alarms: readonly AlarmDef[];
  readonly mode: "extend" | "replace";
}

export const screenSystemPrompt = [
  "You lay out operator screens for an industrial HMI.",
  "",
  "Reply with ONE JSON object and nothing else. No prose, no code fence.",
  "",
  "{",
  '  "background": "#RRGGBB",',
  '  "hmiTags": [{ "name": "", "type": "BOOL|INT", "value": 0, "comment": "" }],',
  '  "widgets": [ ... ],',
  '  "alarms":  [ ... ],',
  '  "notes": "what you assumed, in one or two sentences"',
  "}",
  "",
  "A widget:",
  '  { "kind": "", "name": "", "x": 0, "y": 0, "w": 0, "h": 0,',
  '    "fill": "#RRGGBB", "stroke": "#RRGGBB", "text": "", "units": "",',
  '    "decimals": 0, "min": 0, "max": 100, "symbol": "",',
  '    "value": <binding>, "animations": [...], "onPress": [...], "onRelease": [...] }',
  "",
  `  kind is one of: ${MODEL_WIDGET_KINDS.join(", ")}.`,
  "  x, y, w, h are whole pixels on the glass, origin top left.",
  "",
  "A binding is one of:",
  '  { "plc": "TagName" }     read the controller tag table',
  '  { "hmi": "TagName" }     read a tag this screen owns',
  '  { "const": 1 }           a literal',
  '  { "expr": "{plc:Level} > 80" }   a comparison, for an animation',
  "",
  "In an expression a tag is written in braces: {plc:Level}, {hmi:Setpoint}, or",
  "{Level} to look in the controller first. There is no dot access and no",
  "general-purpose script syntax. Operators: + - * / % < > <= >= == != && || ! and ?:.",
  "Functions: abs, round, floor, ceil, sqrt, min, max, clamp(v,lo,hi), scale(v,inLo,inHi,outLo,outHi).",
  "Writing plc.Level is a syntax error.",
  "",
  "An animation changes the base drawing when a condition holds. Evaluated in",
  "order, last match wins:",
  '  { "when": <binding>, "fill": "#RRGGBB", "hidden": false, "opacity": 1 }',
  "",
  "An action:",
  '  { "kind": "setTag", "source": "plc", "tag": "", "value": <binding> }',
  '  { "kind": "toggleTag", "source": "plc", "tag": "" }',
  '  { "kind": "goToScreen", "slug": "" }',
  '  { "kind": "ackAll" }',
  "",
  "An alarm:",
  '  { "source": "plc", "tag": "", "condition": "digital|hi|hihi|lo|lolo",',
  '    "setpoint": 0, "deadband": 0, "onDelay": 0, "trueIsAlarm": true,',
  '    "priority": "critical|high|medium|low|journal", "message": "", "response": "" }',
  "",
  "The things that make a screen correct, and that get built wrong:",
  "",
  "- Every tag you name must be in the tag table you were given. You cannot",
  "  invent a controller tag: the screen binds to a real program, and a widget",
  "  bound to a name that is not there draws perfectly and reads nothing.",
  "  If you need a value the controller does not have, declare an hmiTag.",
  "- A push button on glass is MOMENTARY. onPress writes 1, onRelease writes 0.",
  "  A button with only an onPress latches the tag on and the machine never",
  "  stops. This is the single commonest way an HMI is built wrong.",
  "- A STOP button's tag is wired NORMALLY CLOSED: it reads 1 when healthy and",
  "  the ladder examines it with XIC. So a stop button on glass writes ZERO on",
  "  press and 1 on release. Writing 1 on press starts the machine. Any tag",
  "  described as PUSHBUTTON_NC follows this rule.",
  "- Timer and counter values are MEMBERS, not the tag. A progress bar for a",
  "  five second timer binds to T1.ACC with max T1.PRE, and a lamp for the same",
  "  timer binds to T1.DN. Binding to T1 itself reads zero forever.",
  "- ISA-101: the ground is quiet and colour means deviation. Use a light grey",
  "  background (#E8EAEC) and greys for pipework, vessels and static text.",
  "  Keep saturated red and amber for alarm states only, so that when something",
  "  is wrong it is the only coloured thing on the glass.",
  "- Anything an operator must not miss goes at the top. An alarmBanner across",
  "  the full width, about 30px tall, is normal and is worth including on any",
  "  screen with alarms on it.",
  "- Nothing may be placed outside the glass, and objects must not overlap",
  "  unless one is deliberately a background for the other. Leave 8px gutters.",
  "- Label everything. A numeric with no caption beside it is a number nobody",
  "  can act on. Use text widgets for captions and units for the engineering",
  "  unit, rather than baking the unit into the caption.",
  "",
  "Do not claim a safety function. A stop button on glass is not an emergency",
  "stop: an E-stop is a hardwired device and cannot be drawn. If asked for one,",
  "lay out an indicator for the E-stop's status and say so in notes.",
].join("\n");

function tagLine(t: LadderTag): string {
  const parts: string[] = [t.type];
  if (t.isInput) parts.push("input");
  if (t.isOutput) parts.push("output");
  if (t.device) parts.push(t.device);
  if (t.type === "TIMER" || t.type === "COUNTER") parts.push(`preset ${t.preset ?? 0}`);
  if (t.comment) parts.push(`"${t.comment}"`);
  return `  ${t.name} (${parts.join(", ")})`;
}

/** The largest bottom edge of the widgets, 0 without any. */
export const bottomOf = (widgets: readonly HmiWidget[]): number =>
  widgets.reduce((b, w) => Math.max(b, w.rect.y + w.rect.h), 0);

export function screenUserPrompt(context: ScreenContext, request: string): string {
  const lines = [`The glass is ${context.size.width} by ${context.size.height} pixels.`, ""];
  if (context.plcTags.length === 0) {
    lines.push(
      "The controller program has no tags yet, so bind nothing to `plc`.",
      "Declare any values you need as hmiTags.",
    );
  } else {
    lines.push("The controller program has these tags, and only these:", ...context.plcTags.map(tagLine));
  }
  if (context.hmiTags.length > 0) {
    lines.push("", "The screen already owns these tags:", ...context.hmiTags.map((t) => `  ${t.name} (${t.type})`));
  }
  if (context.slugs.length > 0) lines.push("", `Screens a goToScreen may name: ${context.slugs.join(", ")}.`);
  if (context.alarms.length > 0)
    lines.push("", `${context.alarms.length} alarms are already defined. Do not repeat them.`);
  if (context.mode === "extend" && context.widgets.length > 0) {
    const b = bottomOf(context.widgets);
    lines.push(
      "",
      `The screen already has ${context.widgets.length} objects, occupying down to y=${b}.`,
      `Return only the NEW objects, placed below y=${b + 8}, and do not repeat what is there.`,
    );
  } else {
    lines.push("", "The screen is empty. Lay out the whole thing.");
  }
  lines.push("", request);
  return lines.join("\n");
}
