// For tests: the test DOM's files cannot read themselves as text, as a browser's can.
export function letFilesReadText(): void {
  File.prototype.text ??= function (this: File) {
    return new Promise<string>((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(String(reader.result));
      reader.readAsText(this);
    });
  };
}
