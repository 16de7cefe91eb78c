// Splits a reply into prose and fenced code as it streams in. "```" followed by a word
// (letters, digits, "_", "-", possibly empty) and a line break opens a block; its body
// runs to the next "```", or to the end while the fence is open. Prose is cut further
// at blank lines, so a finished paragraph or block never has to be read again.
//
// Work per append is the appended text plus the line it finishes: finished segments
// keep their identity, so a renderer can skip them.

export interface ProseSegment {
  readonly kind: "prose";
  readonly text: string;
}

export interface CodeSegment {
  readonly kind: "code";
  /** The word after the opening fence, "text" when there is none. */
  readonly language: string;
  readonly body: string;
  /** False while the closing fence has not arrived. */
  readonly closed: boolean;
}

export type ReplySegment = ProseSegment | CodeSegment;

const OPENING_FENCE = /```([A-Za-z0-9_-]*)\r?\n/;

/** The code of a block without the line break that ends its last line. */
function codeBody(text: string): string {
  return text.replace(/\r?\n$/, "");
}

export class ReplySplitter {
  private content = "";
  private finished: readonly ReplySegment[] = [];
  /** Where the open segment starts. */
  private start = 0;
  /** Where scanning resumes. */
  private scan = 0;
  private code: { language: string; bodyStart: number } | null = null;

  /** Takes the reply as it is now: only what was added since the last call is read. */
  update(content: string): this {
    if (content.length < this.content.length) this.reset();
    this.append(content.slice(this.content.length));
    return this;
  }

  /** Adds streamed text. */
  append(text: string): void {
    if (!text) return;
    this.content += text;
    this.advance();
  }

  /** Finished segments followed by the open one; finished ones are the same objects every time. */
  segments(): ReplySegment[] {
    const tail = this.tail();
    return tail ? [...this.finished, tail] : [...this.finished];
  }

  /** The finished segments: the same list until another segment finishes. */
  finishedSegments(): readonly ReplySegment[] {
    return this.finished;
  }

  /** The segment still arriving, if any. */
  openSegment(): ReplySegment | null {
    return this.tail();
  }

  private reset(): void {
    this.content = "";
    this.finished = [];
    this.start = this.scan = 0;
    this.code = null;
  }

  private tail(): ReplySegment | null {
    if (this.code) {
      const body = codeBody(this.content.slice(this.code.bodyStart));
      return { kind: "code", language: this.code.language, body, closed: false };
    }
    const text = this.content.slice(this.start);
    return text ? { kind: "prose", text } : null;
  }

  private advance(): void {
    for (;;) {
      const moved = this.code ? this.scanCode() : this.scanProseLine();
      if (!moved) return;
    }
  }

  /** Looks for the closing fence; false when it has not arrived yet. */
  private scanCode(): boolean {
    const code = this.code!;
    const close = this.content.indexOf("```", Math.max(this.scan, code.bodyStart));
    if (close < 0) {
      this.scan = Math.max(code.bodyStart, this.content.length - 2);
      return false;
    }
    const body = codeBody(this.content.slice(code.bodyStart, close));
    this.finished = [...this.finished, { kind: "code", language: code.language, body, closed: true }];
    this.code = null;
    this.start = this.scan = close + 3;
    return true;
  }

  /** Reads one finished line of prose; false when the line is still incomplete. */
  private scanProseLine(): boolean {
    const end = this.content.indexOf("\n", this.scan);
    if (end < 0) return false;
    const line = this.content.slice(this.scan, end + 1);
    const fence = OPENING_FENCE.exec(line);
    if (fence) {
      const at = this.scan + fence.index;
      this.closeProse(at);
      this.code = { language: fence[1] || "text", bodyStart: end + 1 };
      this.scan = end + 1;
      return true;
    }
    this.scan = end + 1;
    if (line.trim() === "") this.closeProse(this.scan);
    return true;
  }

  private closeProse(end: number): void {
    const text = this.content.slice(this.start, end);
    if (text.trim()) this.finished = [...this.finished, { kind: "prose", text }];
    this.start = end;
  }
}

/** The segments of a whole reply. */
export function splitReply(content: string): ReplySegment[] {
  const splitter = new ReplySplitter();
  splitter.append(content);
  return splitter.segments();
}
