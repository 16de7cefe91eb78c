// The block that opens every markdown template: title, identity table, revision
// history and approval table, then a rule.

/** The header block for a file with this heading title, ending in a blank line. */
export function headerBlock(headingTitle: string, abbr: string): string {
  return [
    `# ${headingTitle}`,
    "## {{PROJECT_NAME}}",
    "",
    "| | |",
    "|---|---|",
    `| **Document title** | ${headingTitle} (${abbr}) |`,
    "| **Document number** | {{DOC_NO}} |",
    "| **Revision** | {{REV}} |",
    "| **Date** | {{DATE}} |",
    "| **Project** | {{PROJECT_NAME}} |",
    "| **Client** | {{CLIENT}} |",
    "| **Prepared by** | {{AUTHOR}}, {{COMPANY}} |",
    "",
    "### Revision history",
    "",
    "| Rev | Date | Description | Author | Approved |",
    "|---|---|---|---|---|",
    "| 0 | {{DATE}} | First issue | {{AUTHOR}} | |",
    "| | | | | |",
    "",
    "### Approval",
    "",
    "| Role | Name | Signature | Date |",
    "|---|---|---|---|",
    "| Author | {{AUTHOR}} | | |",
    "| Reviewer (engineering) | | | |",
    "| Approver ({{COMPANY}}) | | | |",
    "| Approver ({{CLIENT}}) | | | |",
    "",
    "---",
    "",
    "",
  ].join("\n");
}

/** A markdown template file: the header block and then the file's own sections. */
export function markdownFile(name: string, headingTitle: string, abbr: string, sections: string) {
  return { name, kind: "markdown" as const, body: headerBlock(headingTitle, abbr) + sections.trim() + "\n" };
}

/** A CSV template file: a header row and example rows, each line ended by LF. */
export function csvFile(name: string, text: string) {
  return { name, kind: "csv" as const, body: text.trim() + "\n" };
}
