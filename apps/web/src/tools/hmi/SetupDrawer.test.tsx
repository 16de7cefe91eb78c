import { newApplication, type HmiApplication } from "@kirv/hmi";
import type { LadderTag } from "@kirv/ladder";
import { fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import { SetupDrawer, type SetupTab } from "./SetupDrawer";

const ladderTags: LadderTag[] = [
  { name: "Tank_Level", type: "INT", value: 42, comment: "Level in T1" },
  { name: "Pump_Run", type: "BOOL", value: 0 },
  { name: "Fill_Timer", type: "TIMER", value: 0, preset: 5000 },
];

function base(): HmiApplication {
  const app = newApplication("Line");
  const first = app.screens[0]!;
  return {
    ...app,
    screens: [
      { ...first, widgets: [{ id: "w1", kind: "lamp", rect: { x: 40, y: 60, w: 32, h: 32 } }] },
      { ...first, id: "s2", name: "Two", slug: "two", widgets: [] },
    ],
  };
}

/** The drawer over a document that takes its edits, and a reader of the latest document. */
function drawer(tab: SetupTab, start: HmiApplication = base()) {
  let latest = start;
  function Harness() {
    const [doc, setDoc] = useState(start);
    const [current, setTab] = useState<SetupTab>(tab);
    return (
      <SetupDrawer
        doc={doc}
        controllerTags={ladderTags}
        screenId={doc.screens[0]?.id ?? null}
        tab={current}
        onTab={setTab}
        onChange={(fn) =>
          setDoc((d) => {
            latest = fn(d);
            return latest;
          })
        }
        onClose={() => {}}
      />
    );
  }
  render(<Harness />);
  const setup = screen.getByRole("complementary", { name: "Setup" });
  return { setup, doc: () => latest };
}

const alarm = (condition: string) => ({
  id: "a1",
  target: { source: "plc" as const, tag: "Tank_Level" },
  condition: condition as "digital",
  priority: "critical" as const,
  message: "M",
  enabled: true,
});

describe("Setup alarms", () => {
  it.each([
    ["digital", "Trips on a bit. Act now or something is damaged or hurt.", true],
    ["hi", "Trips at or above the limit. Act now or something is damaged or hurt.", false],
  ])("a %s alarm's card shows its fields and hints", (condition, hints, digital) => {
    const { setup, doc } = drawer("alarms", { ...base(), alarms: [alarm(condition)] });
    const card = within(setup).getByTestId("alarm-card");
    expect(card.textContent).toContain(hints);
    expect(within(card).queryByRole("combobox", { name: "Alarms when" }) !== null).toBe(digital);
    expect(card.textContent?.includes("Stops it chattering on the limit.")).toBe(!digital);
    if (digital) {
      fireEvent.change(within(card).getByRole("combobox", { name: "Alarms when" }), { target: { value: "0" } });
      expect(doc().alarms[0]?.trueIsAlarm).toBe(false);
    }
    fireEvent.change(within(card).getByRole("spinbutton", { name: "On delay" }), { target: { value: "3" } });
    const response = within(card).getByRole("textbox", { name: "Response" });
    expect(response.getAttribute("placeholder")).toBe("Close the inlet valve and check the level transmitter.");
    fireEvent.change(response, { target: { value: "Stop the pump" } });
    expect(doc().alarms[0]).toMatchObject({ onDelay: 3, response: "Stop the pump" });
  });

  it("shows an alarm without a tag as having none, not as the first tag", () => {
    const { setup } = drawer("alarms", {
      ...base(),
      alarms: [{ ...alarm("digital"), target: { source: "plc", tag: "" } }],
    });
    const chooser = within(setup).getByRole("combobox", { name: "Tag" }) as HTMLSelectElement;
    expect(chooser.selectedOptions[0]?.textContent).toBe("no tag");
  });

  it("makes alarms in bulk for the chosen tags and appends them in one change", () => {
    const { setup, doc } = drawer("alarms");
    fireEvent.click(within(setup).getByRole("button", { name: "Make alarms in bulk" }));
    const panel = within(setup).getByRole("region", { name: "Bulk alarms" });
    expect(panel.textContent).toContain("Tags · 0 of 2");
    expect(within(panel).getByRole("button", { name: "Create them" })).toHaveProperty("disabled", true);
    fireEvent.click(within(panel).getByRole("button", { name: "Analogue (INT)" }));
    expect(panel.textContent).toContain("Tags · 1 of 2");
    expect(panel.textContent).toContain("Will make 2 alarms.");
    expect(panel.textContent).toContain("Level in T1 high @ 80, medium");
    fireEvent.click(within(panel).getByRole("button", { name: "All" }));
    expect(panel.textContent).toContain("Skipped: Pump_Run (a BOOL takes only a digital alarm).");
    fireEvent.click(within(panel).getByRole("button", { name: "Create them" }));
    expect(doc().alarms.map((a) => [a.condition, a.setpoint])).toEqual([
      ["hi", 80],
      ["lo", 20],
    ]);
    expect(within(setup).queryByRole("region", { name: "Bulk alarms" })).toBeNull();
  });
});

describe("Setup recipes, faceplates and security", () => {
  it("makes a recipe, captures the numeric tags, edits and removes a value", () => {
    const { setup, doc } = drawer("recipes");
    expect(setup.textContent).toContain("No recipes yet. A machine that makes one product does not need any.");
    fireEvent.click(within(setup).getByRole("button", { name: "New recipe" }));
    expect(setup.textContent).toContain("2 numeric tags in the program");
    expect(setup.textContent).toContain("No values yet. Capture from the live tags, or add them one at a time below.");
    fireEvent.click(within(setup).getByRole("button", { name: "Capture from live tags" }));
    expect(setup.textContent).toMatch(/2 numeric tags in the program · captured /);
    expect(doc().recipes[0]?.values.map((v) => [v.target.tag, v.value])).toEqual([
      ["Tank_Level", 42],
      ["Fill_Timer", 5000],
    ]);
    fireEvent.change(within(setup).getByRole("spinbutton", { name: "Tank_Level" }), { target: { value: "55" } });
    fireEvent.click(within(setup).getByRole("button", { name: "Remove Fill_Timer" }));
    expect(doc().recipes[0]?.values).toEqual([{ target: { source: "plc", tag: "Tank_Level" }, value: 55 }]);
    expect(setup.textContent).toContain("To load one on the panel, put a button on a screen");
  });

  it("lists a captured faceplate with its object count and size, and says when it has no parameters", () => {
    const { setup } = drawer("faceplates");
    fireEvent.click(within(setup).getByRole("button", { name: "Capture this screen as a faceplate" }));
    expect(setup.textContent).toContain("1 objects · 32×32");
    expect(setup.textContent).toContain("No parameters. Put {{Tag}} in a binding and capture again.");
  });

  it("says when no control asks for a role", () => {
    const { setup } = drawer("security");
    expect(setup.textContent).toContain(
      "None. Set one on a control in Properties, and anybody below that role sees it greyed.",
    );
  });
});

describe("Setup connection", () => {
  it.each([
    ["simulated", [], null],
    ["opcua", ["Endpoint", "Port"], "opc.tcp://10.0.0.5:4840"],
    ["modbus-tcp", ["Endpoint", "Port", "Unit id", "Word order"], "10.0.0.5"],
    ["ethernet-ip", ["Endpoint", "Port", "CIP path"], "10.0.0.5"],
    ["s7", ["Endpoint", "Port", "Rack", "Slot"], "10.0.0.5"],
  ])("%s shows its own fields", (protocol, fields, placeholder) => {
    const { setup, doc } = drawer("connection");
    fireEvent.change(within(setup).getByRole("combobox", { name: "Protocol" }), { target: { value: protocol } });
    for (const name of ["Endpoint", "Port", "Unit id", "Word order", "CIP path", "Rack", "Slot"]) {
      expect([name, within(setup).queryByLabelText(name) !== null]).toEqual([
        name,
        (fields as string[]).includes(name),
      ]);
    }
    if (placeholder !== null)
      expect(within(setup).getByLabelText("Endpoint").getAttribute("placeholder")).toBe(placeholder);
    fireEvent.change(within(setup).getByLabelText("Poll"), { target: { value: "0" } });
    expect(doc().connection.pollMs).toBe(250);
  });
});

describe("Setup screen", () => {
  it("sets a background from the swatches and deletes the screen with its objects", () => {
    const { setup, doc } = drawer("screen");
    fireEvent.click(within(setup).getByRole("button", { name: "Background #2B3138" }));
    expect(doc().screens[0]?.background).toBe("#2B3138");
    fireEvent.click(within(setup).getByRole("button", { name: "Delete this screen and its 1 objects" }));
    expect(doc().screens.map((s) => s.id)).toEqual(["s2"]);
  });
});
