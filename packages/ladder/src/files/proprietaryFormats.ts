// Vendor project files that are not exports, with the advice shown when one is picked.

export interface ProprietaryFormat {
  readonly extensions: readonly string[];
  readonly what: string;
  readonly remedy: string;
}

const tiaVersions = Array.from({ length: 8 }, (_, i) => i + 13);

export const proprietaryFormats: readonly ProprietaryFormat[] = [
  {
    extensions: [".acd"],
    what: "a Studio 5000 project",
    remedy:
      "In Studio 5000, right click the program or the controller in the tree and choose Export. That writes a .L5X, which KIRV reads.",
  },
  {
    extensions: [...tiaVersions.map((v) => `.ap${v}`), ...tiaVersions.map((v) => `.zap${v}`), ".s7p"],
    what: "a TIA Portal or STEP 7 project",
    remedy:
      "In TIA Portal, right click the block and choose Generate source from blocks, which writes .scl or .awl. If your site has TIA Portal Openness set up, exporting the block as SimaticML XML also works.",
  },
  {
    extensions: [".gx3", ".gxw", ".gx2"],
    what: "a GX Works project",
    remedy:
      "Mitsubishi does not publish a program level export that another tool can read, so there is no route in for this one yet. Tag lists can be exported as CSV.",
  },
  {
    extensions: [".stu", ".xef", ".zef", ".sta"],
    what: "a Schneider project",
    remedy:
      "In Control Expert or Machine Expert, export the POU as PLCopen XML, which KIRV reads. A .XEF is a Schneider file rather than an interchange one.",
  },
  {
    extensions: [".smc2", ".cxp", ".opt"],
    what: "an Omron project",
    remedy:
      "Omron does not publish a program level export another tool can read, so there is no route in for this one yet.",
  },
  {
    extensions: [".project", ".pro"],
    what: "a CODESYS project",
    remedy: "In CODESYS, right click the POU and choose Export PLCopenXML. That is the file KIRV reads.",
  },
  {
    extensions: [".tsproj", ".tpy"],
    what: "a TwinCAT project",
    remedy: "In TwinCAT, right click the POU and choose Export PLCopenXML. That is the file KIRV reads.",
  },
];

/** The text from a file name's last dot on, in lower case, or the empty text without a dot. */
export function extensionOf(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot < 0 ? "" : name.slice(dot).toLowerCase();
}
