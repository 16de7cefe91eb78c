import { describe, expect, it } from "vitest";
import {
  DOCUMENT_TEMPLATES,
  fillDocumentTemplate,
  kindOfCategory,
  newDocument,
  newDocumentName,
  parseMarkdownBlocks,
} from "../src";

const bySlug = (slug: string) => {
  const template = DOCUMENT_TEMPLATES.find((t) => t.slug === slug);
  if (!template) throw new Error(slug);
  return template;
};

// Level-2 headings of each markdown file, in order.
const SECTIONS: Record<string, string[]> = {
  "URS.md": [
    "Purpose and scope",
    "System overview and boundaries",
    "Operational requirements",
    "Functional requirements",
    "Data and records",
    "Interfaces",
    "Environment and utilities",
    "Safety and regulatory",
    "Non-functional requirements",
    "Requirement traceability",
    "Glossary",
  ].map((s, i) => `${i + 1}. ${s}`),
  "FDS.md": [
    "Purpose and references",
    "System architecture",
    "Operating modes",
    "Sequence of operation",
    "Interlocks and permissives",
    "Alarms",
    "Analog handling and scaling",
    "Operator interface",
    "Data, recipes and reporting",
    "Communications",
    "Failure behaviour",
    "Software structure",
    "Requirement traceability",
  ].map((s, i) => `${i + 1}. ${s}`),
  "Control-Narrative.md": [
    "Process overview",
    "Equipment description",
    "Control loops",
    "Normal operation",
    "Start-up and shutdown",
    "Upset conditions",
    "Operator responsibilities",
  ].map((s, i) => `${i + 1}. ${s}`),
  "Software-Design-Specification.md": [
    "Program organisation",
    "Naming conventions",
    "Standard function blocks",
    "Memory and addressing",
    "State machine pattern",
    "Coding rules",
    "Version control and change record",
  ].map((s, i) => `${i + 1}. ${s}`),
  "IO-List-README.md": ["How to use this list", "Column guide", "Conventions worth holding to"],
  "Cause-and-Effect-Notes.md": [
    "How to read the matrix",
    "Rules that apply to the whole matrix",
    "Bypass and override",
    "Testing",
  ],
  "Alarm-Rationalisation.md": [
    "Why this document exists",
    "Priority assignment",
    "Performance targets",
    "Rationalisation session record",
    "Chattering and stale alarms",
  ],
  "Risk-Assessment.md": [
    "Machine limits",
    "Lifecycle phases assessed",
    "Hazard identification and risk estimation",
    "Protective measures",
    "Safety functions",
    "Safety distances",
    "Residual risk",
    "Validation",
  ].map((s, i) => `${i + 1}. ${s}`),
  "FAT-Protocol.md": [
    "Scope and references",
    "Entry criteria",
    "Test environment",
    "Documentation verification",
    "Visual and mechanical inspection",
    "Power up and electrical tests",
    "I/O verification",
    "Functional tests",
    "Interlock and safety tests",
    "Alarm tests",
    "Communications tests",
    "Failure mode tests",
    "Punch list",
    "Acceptance",
  ].map((s, i) => `${i + 1}. ${s}`),
  "Commissioning-Checklist.md": [
    "Stage 1. Dead checks, before any power",
    "Stage 2. First energisation, control only",
    "Stage 3. I/O proving, before any motion",
    "Stage 4. Power circuits",
    "Stage 5. Safety, before production running",
    "Stage 6. Sequence dry run",
    "Stage 7. Wet commissioning and product",
    "Sign-off",
  ],
  "SAT-Protocol.md": [
    "Scope",
    "Entry criteria",
    "Installation inspection",
    "Loop checks",
    "Field device calibration",
    "Functional tests on plant",
    "Safety validation",
    "Performance and capacity",
    "Training",
    "Punch list",
    "Handover and acceptance",
  ].map((s, i) => `${i + 1}. ${s}`),
  "Handover-Pack.md": [
    "Document register",
    "Software and firmware record",
    "Backup and restore",
    "Spare parts",
    "Maintenance schedule",
    "Support and escalation",
    "Receipt",
  ].map((s, i) => `${i + 1}. ${s}`),
  "OM-Manual.md": [
    "Safety information",
    "System description",
    "Operating instructions",
    "Alarm response guide",
    "Fault finding",
    "Routine maintenance",
    "Parts and consumables",
  ].map((s, i) => `${i + 1}. ${s}`),
  "Change-Control-Record.md": [
    "Description of change",
    "Impact assessment",
    "Safety review",
    "Test plan",
    "Rollback plan",
    "Approval",
    "Implementation record",
    "Closure",
  ].map((s, i) => `${i + 1}. ${s}`),
};

// Column count and example rows of each CSV file.
const CSV_SHAPES: Record<string, [first: string, columns: number, rows: number]> = {
  "IO-List.csv": ["Tag", 28, 14],
  "Cause-and-Effect.csv": ["Cause Ref", 15, 10],
  "Alarm-List.csv": ["Alarm Tag", 16, 11],
  "BOM.csv": ["Item", 17, 30],
  "Cable-Schedule.csv": ["Cable Ref", 21, 14],
  "RATS.csv": ["Tag", 25, 5],
};

const HEADING_TITLES: Record<string, string> = {
  "IO-List-README.md": "I/O List, conventions and column guide",
  "Cause-and-Effect-Notes.md": "Cause and Effect Matrix, notes and rules",
  "Alarm-Rationalisation.md": "Alarm Rationalisation Record",
  "Risk-Assessment.md": "Machinery Risk Assessment",
};

describe("the template list", () => {
  it("holds the seventeen templates in order with their abbreviations, categories and files", () => {
    expect(DOCUMENT_TEMPLATES.map((t) => `${t.abbr} ${t.category} ${t.files.map((f) => f.name).join("+")}`)).toEqual([
      "URS Specification URS.md",
      "FDS Specification FDS.md",
      "CN Specification Control-Narrative.md",
      "SDS Design Software-Design-Specification.md",
      "I/O Registers IO-List.csv+IO-List-README.md",
      "BOM Registers BOM.csv",
      "CS Registers Cable-Schedule.csv",
      "C&E Registers Cause-and-Effect.csv+Cause-and-Effect-Notes.md",
      "RATS Registers RATS.csv",
      "ALM Registers Alarm-List.csv+Alarm-Rationalisation.md",
      "RA Safety Risk-Assessment.md",
      "FAT Testing FAT-Protocol.md",
      "COMM Testing Commissioning-Checklist.md",
      "SAT Testing SAT-Protocol.md",
      "HO Handover Handover-Pack.md",
      "O&M Handover OM-Manual.md",
      "MOC Handover Change-Control-Record.md",
    ]);
    expect(new Set(DOCUMENT_TEMPLATES.map((t) => t.slug)).size).toBe(17);
    for (const t of DOCUMENT_TEMPLATES) expect(t.summary).toMatch(/^[A-Z].+\.$/);
  });

  const markdownFiles = DOCUMENT_TEMPLATES.flatMap((t) =>
    t.files.filter((f) => f.kind === "markdown").map((f) => [f.name, t.title, t.abbr, f.body] as const),
  );
  it.each(markdownFiles)("%s opens with the header block and has its sections", (name, title, abbr, body) => {
    const heading = HEADING_TITLES[name] ?? title;
    const lines = body.split("\n");
    expect(lines.slice(0, 3)).toEqual([`# ${heading}`, "## {{PROJECT_NAME}}", ""]);
    expect(lines[5]).toBe(`| **Document title** | ${heading} (${abbr}) |`);
    expect(lines.slice(13, 19)).toEqual([
      "### Revision history",
      "",
      "| Rev | Date | Description | Author | Approved |",
      "|---|---|---|---|---|",
      "| 0 | {{DATE}} | First issue | {{AUTHOR}} | |",
      "| | | | | |",
    ]);
    expect(lines.slice(26, 31)).toEqual([
      "| Approver ({{COMPANY}}) | | | |",
      "| Approver ({{CLIENT}}) | | | |",
      "",
      "---",
      "",
    ]);
    expect(lines[31]).toMatch(/^## /);
    const sections = parseMarkdownBlocks(body).flatMap((b) =>
      b.kind === "heading" && b.level === 2 ? [b.spans.map((s) => s.text).join("")] : [],
    );
    expect(sections).toEqual(["{{PROJECT_NAME}}", ...(SECTIONS[name] ?? ["missing"])]);
    // Working content, not an outline: a table of its own besides the three of the header block.
    expect(parseMarkdownBlocks(body).filter((b) => b.kind === "table").length).toBeGreaterThan(3);
  });

  const csvFiles = DOCUMENT_TEMPLATES.flatMap((t) =>
    t.files.filter((f) => f.kind === "csv").map((f) => [f.name, f.body] as const),
  );
  it.each(csvFiles)("%s has its columns and example rows", (name, body) => {
    const [first, columns, rows] = CSV_SHAPES[name] ?? ["", 0, 0];
    expect(body.endsWith("\n")).toBe(true);
    const lines = body.slice(0, -1).split("\n");
    expect(lines[0]?.split(",")[0]).toBe(first);
    expect(lines.length - 1).toBe(rows);
    for (const line of lines) expect(line.split(",")).toHaveLength(columns);
    expect(body).not.toMatch(/\{\{|\r|"/);
  });
});

describe("fillDocumentTemplate", () => {
  const body =
    "{{PROJECT_NAME}}|{{SITE}}|{{CLIENT}}|{{COMPANY}}|{{AUTHOR}}|{{DOC_NO}}|{{REV}}|{{DATE}}|{{OTHER}}|{{project_name}}";
  it.each([
    [
      "all empty: every fallback, unknown names kept",
      {},
      "[Project name]|[Site]|[Client]|[Your company]|[Author]|[Doc no.]|0|[Date]|{{OTHER}}|{{project_name}}",
    ],
    [
      "values are trimmed",
      { PROJECT_NAME: "  Line 4 ", CLIENT: "Acme", DOC_NO: "J-1-FDS-01", DATE: "2026-12-17", REV: "B" },
      "Line 4|[Site]|Acme|[Your company]|[Author]|J-1-FDS-01|B|2026-12-17|{{OTHER}}|{{project_name}}",
    ],
    [
      "a value of only spaces is empty",
      { CLIENT: "   ", PROJECT_NAME: null },
      "[Project name]|[Site]|[Client]|[Your company]|[Author]|[Doc no.]|0|[Date]|{{OTHER}}|{{project_name}}",
    ],
  ])("%s", (_name, values, expected) => {
    expect(fillDocumentTemplate(body, values)).toBe(expected);
  });

  it("replaces every occurrence and never re-reads what it put in", () => {
    expect(fillDocumentTemplate("{{CLIENT}} and {{CLIENT}}", { CLIENT: "{{AUTHOR}}" })).toBe(
      "{{AUTHOR}} and {{AUTHOR}}",
    );
    expect(fillDocumentTemplate("{{ CLIENT }} {CLIENT} {{CLIENT1}}", { CLIENT: "x" })).toBe(
      "{{ CLIENT }} {CLIENT} {{CLIENT1}}",
    );
  });

  it("keeps hostile values as they are, for the renderer to escape", () => {
    expect(fillDocumentTemplate("# {{PROJECT_NAME}}", { PROJECT_NAME: "<script>x</script>" })).toBe(
      "# <script>x</script>",
    );
  });
});

describe("naming a new document", () => {
  it.each([
    ["J-2041-I/O-01", "I/O List", "J-2041-I-O-01 I-O List.md"],
    ["", "I/O List", "I-O List.md"],
    ["", "  ", "Document.md"],
    ["A<>:|B", 'C?*\\"D', "A-B C-D.md"],
    ["J-1-C&E-01", "Cause and Effect Matrix", "J-1-C&E-01 Cause and Effect Matrix.md"],
    ["x", "a \t  b", "x a b.md"],
  ])("%j + %j", (docNo, title, expected) => {
    expect(newDocumentName(docNo, title)).toBe(expected);
  });

  it.each([
    ["Testing", "test"],
    ["Handover", "handover"],
    ["Safety", "spec"],
    ["Registers", "spec"],
    ["Design", "spec"],
    ["Specification", "spec"],
  ])("%s documents are saved as %s", (category, kind) => {
    expect(kindOfCategory(category)).toBe(kind);
  });
});

describe("newDocument", () => {
  const today = new Date("2026-03-04T23:30:00Z");

  it("fills the URS for a folder with a code and a client", () => {
    const doc = newDocument(
      bySlug("urs-user-requirement-specification"),
      { name: "Line 4", client: "Acme", code: "J-2041" },
      today,
    );
    expect(doc?.filename).toBe("J-2041-URS-01 User Requirement Specification.md");
    expect(doc?.kind).toBe("spec");
    expect(doc?.text).toContain("| **Document number** | J-2041-URS-01 |");
    expect(doc?.text).toContain("| **Date** | 2026-03-04 |");
    expect(doc?.text).toContain("| **Prepared by** | [Author], [Your company] |");
    expect(doc?.text).toContain("| Approver (Acme) | | | |");
    expect(doc?.text).not.toMatch(/\{\{[A-Z_]+\}\}/);
  });

  it("uses the fallbacks for a folder without client and code", () => {
    const doc = newDocument(bySlug("fat-factory-acceptance-test"), { name: "Line 4" }, today);
    expect(doc?.filename).toBe("Factory Acceptance Test Protocol.md");
    expect(doc?.kind).toBe("test");
    expect(doc?.text).toContain("| **Client** | [Client] |");
    expect(doc?.text).toContain("| **Document number** | [Doc no.] |");
  });

  it.each([
    ["io-list", "J-1-I-O-01 I-O List.csv", "spec"],
    ["bom-bill-of-materials", "J-1-BOM-01 Bill of Materials.csv", "spec"],
    ["handover-pack", "J-1-HO-01 Handover and As-Built Pack.md", "handover"],
    ["machinery-risk-assessment", "J-1-RA-01 Machinery Risk Assessment and Safety Requirements.md", "spec"],
  ])("%s is saved as %s with the kind %s", (slug, filename, kind) => {
    const template = bySlug(slug);
    const doc = newDocument(template, { name: "P", code: "J-1" }, today);
    expect(doc).toMatchObject({ filename, kind, format: template.files[0]?.kind });
    if (doc?.format === "csv") expect(doc.text).toBe(template.files[0]?.body);
  });

  it("answers null for a template without files", () => {
    expect(
      newDocument({ ...bySlug("fds-functional-design-specification"), files: [] }, { name: "P" }, today),
    ).toBeNull();
  });
});
