// The one jsdom member the browser flows use: its DOMParser, to read fixture XML in Node
// the way the web view reads it.
declare module "jsdom" {
  export class JSDOM {
    constructor(html?: string);
    readonly window: { DOMParser: new () => DOMParser };
  }
}
