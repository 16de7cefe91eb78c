// Fits an SVG's root tag to a widget's box: the box's width and height, a view
// box when it has none, and no aspect preservation so the drawing stretches.

/** The end of the tag that starts at `start`, skipping quoted attribute values. */
function tagEnd(text: string, start: number): number {
  let quote: string | null = null;
  for (let i = start; i < text.length; i++) {
    const c = text[i];
    if (quote !== null) {
      if (c === quote) quote = null;
    } else if (c === '"' || c === "'") {
      quote = c;
    } else if (c === ">") {
      return i;
    }
  }
  return -1;
}

export function fitSvg(text: string, width: number, height: number): string {
  const open = /<svg(?=[\s/>])/i.exec(text);
  if (open === null) return text;
  const end = tagEnd(text, open.index);
  if (end < 0) return text;
  const selfClosing = text[end - 1] === "/";
  let tag = text.slice(open.index, selfClosing ? end - 1 : end);
  // An earlier preserveAspectRatio would win over the appended one, so it goes too.
  tag = tag.replace(/\s(?:width|height|preserveaspectratio)\s*=\s*(?:"[^"]*"|'[^']*')/gi, "");
  tag += ` width="${width}" height="${height}"`;
  if (!/\sviewbox\s*=/i.test(tag)) tag += ` viewBox="0 0 ${width} ${height}"`;
  tag += ' preserveAspectRatio="none"';
  return text.slice(0, open.index) + tag + (selfClosing ? "/>" : ">") + text.slice(end + 1);
}
