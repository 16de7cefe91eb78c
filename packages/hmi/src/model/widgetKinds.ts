// Widget kinds: what a model reply may use, what the designer's Insert list
// offers, their default sizes and default configuration.

export interface WidgetKindInfo {
  readonly kind: string;
  /** Insert label; absent for kinds the Insert list does not offer. */
  readonly label?: string;
  readonly w: number;
  readonly h: number;
  readonly config?: Readonly<Record<string, unknown>>;
}

/** Kinds a generated screen may use, in this order. */
export const MODEL_WIDGET_KINDS: readonly string[] = [
  "rect",
  "ellipse",
  "line",
  "text",
  "numeric",
  "lamp",
  "bar",
  "gauge",
  "multistate",
  "button",
  "toggle",
  "numericEntry",
  "slider",
  "selector",
  "trend",
  "alarmSummary",
  "alarmHistory",
  "alarmBanner",
  "alarmBadge",
  "alarmMarquee",
  "symbol",
];

const ALARM_LIST_CONFIG = { filter: "outstanding", minPriority: "journal" };

/** Every kind with its Insert label, default size and default `config`. */
export const WIDGET_KINDS: readonly WidgetKindInfo[] = [
  { kind: "rect", label: "Rectangle", w: 96, h: 72 },
  { kind: "ellipse", label: "Ellipse", w: 96, h: 72 },
  { kind: "line", label: "Line", w: 120, h: 8 },
  { kind: "pipe", label: "Pipe", w: 180, h: 24 },
  { kind: "text", label: "Text", w: 120, h: 24 },
  { kind: "numeric", label: "Numeric", w: 96, h: 28 },
  { kind: "lamp", label: "Lamp", w: 32, h: 32 },
  { kind: "bar", label: "Bar", w: 40, h: 120 },
  { kind: "tank", label: "Tank level", w: 90, h: 150 },
  { kind: "thermometer", label: "Thermometer", w: 44, h: 150 },
  { kind: "gauge", label: "Gauge", w: 120, h: 120 },
  {
    kind: "statusStack",
    label: "Tower light",
    w: 28,
    h: 90,
    config: {
      lamps: [
        { colour: "#B4531A", label: "Fault", when: { kind: "const", value: false } },
        { colour: "#C8A63C", label: "Warning", when: { kind: "const", value: false } },
        { colour: "#3F9E5A", label: "Running", when: { kind: "const", value: false } },
      ],
    },
  },
  { kind: "multistate", label: "Multi-state", w: 96, h: 72 },
  { kind: "steps", label: "Step sequence", w: 320, h: 32, config: { steps: ["Fill", "Heat", "Hold", "Drain"] } },
  { kind: "button", label: "Button", w: 96, h: 36 },
  { kind: "toggle", label: "Toggle", w: 96, h: 36 },
  { kind: "checkbox", label: "Checkbox", w: 150, h: 28 },
  {
    kind: "radioGroup",
    label: "Radio group",
    w: 180,
    h: 32,
    config: {
      options: [
        { label: "Manual", value: 0 },
        { label: "Auto", value: 1 },
      ],
    },
  },
  { kind: "numericEntry", label: "Numeric entry", w: 96, h: 28 },
  { kind: "textEntry", label: "Text entry", w: 160, h: 30 },
  { kind: "slider", label: "Slider", w: 96, h: 72 },
  { kind: "selector", w: 96, h: 72 },
  { kind: "trend", label: "Trend", w: 280, h: 140, config: { pens: [{ colour: "#3FBFB5" }] } },
  { kind: "xyChart", label: "XY chart", w: 260, h: 180, config: { xPen: 0, yPen: 1 } },
  { kind: "table", label: "Value table", w: 260, h: 140 },
  { kind: "clock", label: "Clock", w: 150, h: 52, config: { date: true } },
  { kind: "faceplate", label: "Faceplate", w: 140, h: 90 },
  { kind: "alarmSummary", label: "Alarm list", w: 320, h: 120, config: ALARM_LIST_CONFIG },
  { kind: "alarmHistory", w: 320, h: 120, config: ALARM_LIST_CONFIG },
  { kind: "alarmBanner", label: "Alarm banner", w: 400, h: 30, config: ALARM_LIST_CONFIG },
  { kind: "alarmBadge", label: "Alarm count", w: 64, h: 48, config: ALARM_LIST_CONFIG },
  { kind: "alarmMarquee", label: "Alarm ticker", w: 360, h: 26, config: ALARM_LIST_CONFIG },
  { kind: "symbol", w: 96, h: 72 },
];

export function widgetKindInfo(kind: string): WidgetKindInfo | undefined {
  return WIDGET_KINDS.find((k) => k.kind === kind);
}
