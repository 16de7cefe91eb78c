// Finding PLCopen elements: by local name in the TC6 2.01 namespace, and by plain
// name outside it (older TC6 versions and files without a namespace).

import { tc6Namespace } from "../convert/plcopenXml";
import { type XmlElementLike, childElements, listOf } from "./xmlDocument";

export function isNamed(el: XmlElementLike, name: string): boolean {
  if (el.namespaceURI === tc6Namespace) return el.localName === name;
  return el.nodeName === name;
}

/** Descendants of an element (or of a whole document's root) with a name, in document order. */
export function descendantsNamed(root: { getElementsByTagName(name: string): ArrayLike<XmlElementLike> }, name: string): XmlElementLike[] {
  return listOf(root.getElementsByTagName("*")).filter((el) => isNamed(el, name));
}

/** Direct children of an element with a name. */
export function childrenNamed(el: XmlElementLike, name: string): XmlElementLike[] {
  return childElements(el).filter((child) => isNamed(child, name));
}
