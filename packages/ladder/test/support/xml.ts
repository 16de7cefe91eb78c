// The XML parser the tests hand to the readers: jsdom's DOMParser, which behaves
// like the web view's (it returns an error document rather than throwing).

import { JSDOM } from "jsdom";
import type { XmlParser } from "../../src/readers/xmlDocument";

const { DOMParser } = new JSDOM().window;

export const xmlParser: XmlParser = new DOMParser();
