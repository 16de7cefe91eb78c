// Finding PLCopen elements: by local name in the TC6 2.01 namespace, and by plain
// name outside it (older TC6 versions and files without a namespace).

import { tc6Namespace } from "../convert/plcopenXml";
import { type XmlElementLike, childElements, descendants } from "./xmlDocument";

export function isNamed(el: XmlElementLike, name: string): boolean {
  if (el.namespaceURI === tc6Namespace) return el.localName === name;
  return el.nodeName === name;
}

/** Descendants of an element with a name, in document order, the element itself included when asked. */
export function descendantsNamed(root: XmlElementLike, name: string, includeRoot = false): XmlElementLike[] {
  return descendants(root, includeRoot).filter((el) => isNamed(el, name));
}

/** Direct children of an element with a name. */
export function childrenNamed(el: XmlElementLike, name: string): XmlElementLike[] {
  return childElements(el).filter((child) => isNamed(child, name));
}
