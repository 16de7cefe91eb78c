// The shape of one symbol drawing: the elements after its title, in a 0..100 box.

import type { SymbolPaint } from "./paint";
import type { SvgNode } from "./svgNode";

export type Drawing = (p: SymbolPaint) => SvgNode[];
