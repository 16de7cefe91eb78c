// The module scripts/bundle-pdf-faces.mjs writes: each face's TrueType file as base64 text.
export declare const dejaVuSans: string;
export declare const dejaVuSansBold: string;
export declare const dejaVuSansMono: string;
