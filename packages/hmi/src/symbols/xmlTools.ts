// The XML parser and serialiser the SVG cleaner runs on: the page's own by
// default, or any DOM implementation handed in (tests, a worker).

export interface XmlTools {
  parse(text: string): Document;
  serialize(node: Node): string;
}

export function defaultXmlTools(): XmlTools {
  const { DOMParser, XMLSerializer } = globalThis;
  if (DOMParser === undefined || XMLSerializer === undefined) {
    throw new Error("no XML parser in this environment: pass one to sanitizeSvg");
  }
  return {
    parse: (text) => new DOMParser().parseFromString(text, "image/svg+xml"),
    serialize: (node) => new XMLSerializer().serializeToString(node),
  };
}
