// Text in the studio's PDFs: the bundled Unicode faces, the replacement mark for characters
// none of them has, and the export message's note on those characters. Pages take the note
// from "@kirv/pdf/note", which loads neither the PDF library nor the faces.
export { createPdf } from "./unicodeText";
export type { TextOptions, UnicodeText } from "./unicodeText";
export type { TextStyle } from "./faces";
export { unprintedNote, REPLACEMENT_MARK } from "./unprintedNote";
