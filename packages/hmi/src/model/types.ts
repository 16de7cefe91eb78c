// The HMI application document: plain JSON, stored whole as the `doc` of an HMI
// record, edited by the designer and carried by exported panels. Readers tolerate
// missing optional keys; writers keep keys they do not know.

/** A width and a height in panel pixels. */
export interface Size {
  readonly width: number;
  readonly height: number;
}

/** A rectangle on the screen, origin top left. */
export interface Rect {
  readonly x: number;
  readonly y: number;
  readonly w: number;
  readonly h: number;
}

export type TagSource = "plc" | "hmi";

/** A tag written or watched by an action, alarm, trend pen or recipe. */
export interface TagTarget {
  readonly source: TagSource;
  readonly tag: string;
}

/** What a widget shows, an animation tests or an action writes. */
export type Binding =
  | { readonly kind: "const"; readonly value: number | string | boolean }
  | { readonly kind: "plc"; readonly tag: string }
  | { readonly kind: "hmi"; readonly tag: string }
  | { readonly kind: "expr"; readonly source: string };

export type HmiAction =
  | { readonly kind: "setTag"; readonly target: TagTarget; readonly value: Binding }
  | { readonly kind: "toggleTag"; readonly target: TagTarget }
  | { readonly kind: "goToScreen"; readonly slug: string }
  | { readonly kind: "ackAll" }
  | { readonly kind: "ackAlarm"; readonly alarm: string }
  | { readonly kind: "shelveAlarm"; readonly alarm: string; readonly minutes?: number }
  | { readonly kind: "loadRecipe"; readonly recipe: string };

export type Role = "view" | "operate" | "supervise" | "engineer";
export type AlarmPriority = "critical" | "high" | "medium" | "low" | "journal";
export type AlarmCondition = "digital" | "hi" | "hihi" | "lo" | "lolo" | "deviation" | "roc";

export interface WidgetAnimation {
  readonly id: string;
  readonly when: Binding;
  readonly fill?: string;
  readonly stroke?: string;
  readonly opacity?: number;
  readonly hidden?: boolean;
}

export interface TextSettings {
  readonly fontFamily?: string;
  readonly fontSize?: number;
  readonly fontWeight?: string | number;
  readonly italic?: boolean;
  readonly underline?: boolean;
  readonly letterSpacing?: number;
  readonly lineHeight?: number;
  readonly transform?: "none" | "uppercase" | "lowercase";
  readonly align?: "left" | "center" | "right";
  readonly valign?: "top" | "middle" | "bottom";
  readonly wrap?: boolean;
}

export type WidgetImage =
  | { readonly kind: "svg"; readonly svg: string }
  | { readonly kind: "raster"; readonly src: string; readonly alt?: string };

/** One drawn element of a screen; every key but `id`, `kind` and `rect` is optional. */
export interface HmiWidget {
  readonly id: string;
  readonly kind: string;
  readonly name?: string;
  readonly rect: Rect;
  readonly z?: number;
  readonly fill?: string;
  readonly stroke?: string;
  readonly strokeWidth?: number;
  readonly fontSize?: number;
  readonly text?: string;
  readonly units?: string;
  readonly decimals?: number;
  readonly min?: number;
  readonly max?: number;
  readonly symbol?: string;
  readonly value?: Binding;
  readonly animations?: readonly WidgetAnimation[];
  readonly onPress?: readonly HmiAction[];
  readonly onRelease?: readonly HmiAction[];
  readonly config?: Readonly<Record<string, unknown>>;
  readonly rotation?: number;
  readonly opacity?: number;
  readonly radius?: number;
  readonly lineStyle?: "solid" | "dashed" | "dotted";
  readonly shadow?: boolean;
  readonly fillTo?: string;
  readonly gradientAngle?: number;
  readonly text_?: TextSettings;
  readonly image?: WidgetImage;
  readonly points?: readonly { readonly x: number; readonly y: number }[];
  readonly pipe?: { readonly bore?: number; readonly flowing?: Binding; readonly speed?: number };
  readonly faceplate?: { readonly id: string; readonly args?: Readonly<Record<string, string>> };
  readonly requiresRole?: Role;
  readonly locked?: boolean;
  readonly designHidden?: boolean;
}

export interface HmiScreen {
  readonly id: string;
  readonly name: string;
  readonly slug: string;
  readonly size: Size;
  readonly background: string;
  readonly widgets: readonly HmiWidget[];
}

export interface HmiTag {
  readonly name: string;
  readonly type: "BOOL" | "INT" | "TIMER" | "COUNTER";
  readonly value: number;
  readonly comment?: string;
}

export interface AlarmDef {
  readonly id: string;
  readonly target: TagTarget;
  readonly condition: AlarmCondition;
  readonly priority: AlarmPriority;
  readonly message: string;
  readonly enabled: boolean;
  readonly setpoint?: number;
  readonly deadband?: number;
  readonly onDelay?: number;
  readonly trueIsAlarm?: boolean;
  readonly response?: string;
}

export interface TrendPen {
  readonly id: string;
  readonly target: TagTarget;
  readonly colour: string;
  readonly label?: string;
  readonly min?: number;
  readonly max?: number;
}

export interface TrendDef {
  readonly id: string;
  readonly name: string;
  readonly pens: readonly TrendPen[];
  readonly span: number;
  readonly interval: number;
}

export interface FaceplateDef {
  readonly id: string;
  readonly name: string;
  readonly size: Size;
  readonly params: readonly { readonly name: string; readonly kind: "tag"; readonly default?: string }[];
  readonly widgets: readonly HmiWidget[];
}

export interface RecipeDef {
  readonly id: string;
  readonly name: string;
  readonly note?: string;
  readonly values: readonly { readonly target: TagTarget; readonly value: number }[];
  readonly updated?: string;
}

export type Protocol = "simulated" | "opcua" | "modbus-tcp" | "ethernet-ip" | "s7";

export interface ConnectionConfig {
  readonly protocol: Protocol;
  readonly pollMs: number;
  readonly timeoutMs: number;
  readonly endpoint?: string;
  readonly port?: number;
  readonly rack?: number;
  readonly slot?: number;
  readonly unitId?: number;
  readonly wordOrder?: "big" | "little";
  readonly path?: string;
}

export type SymbolStyle = "schematic" | "realistic";

/** The whole HMI document, keys in the order new and repaired documents write them. */
export interface HmiApplication {
  readonly version: 1;
  readonly name: string;
  readonly defaultSize: Size;
  readonly symbolStyle?: SymbolStyle;
  readonly screens: readonly HmiScreen[];
  readonly homeSlug: string;
  readonly tags: readonly HmiTag[];
  readonly alarms: readonly AlarmDef[];
  readonly popupPriorities: readonly AlarmPriority[];
  readonly trends: readonly TrendDef[];
  readonly faceplates: readonly FaceplateDef[];
  readonly recipes: readonly RecipeDef[];
  readonly role: Role;
  readonly connection: ConnectionConfig;
}
