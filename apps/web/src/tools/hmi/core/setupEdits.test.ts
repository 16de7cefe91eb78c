import { newApplication, newFaceplate, type HmiScreen } from "@kirv/hmi";
import { describe, expect, it } from "vitest";
import { captureFaceplate, chooseProtocol, intervalOr, samplesHeld, slugText, spanOr, tagNameText } from "./setupEdits";

describe("setup edits", () => {
  it("cleans slugs and tag names", () => {
    expect(slugText("Main Line!")).toBe("main-line-");
    expect(tagNameText("Level sp.1")).toBe("Level_sp_1");
  });

  it("counts the samples a trend holds, with the fallbacks for 0", () => {
    expect(samplesHeld(300, 20)).toBe(6000);
    expect(samplesHeld(spanOr(0), intervalOr(Number.NaN))).toBe(60);
  });

  it("keeps what it knows and adds the new protocol's defaults and port", () => {
    const modbus = chooseProtocol({ protocol: "simulated", pollMs: 250, timeoutMs: 3000 }, "modbus-tcp");
    expect(modbus).toMatchObject({ protocol: "modbus-tcp", port: 502, unitId: 1, wordOrder: "big" });
    const s7 = chooseProtocol({ ...modbus, wordOrder: "little" }, "s7");
    expect(s7).toMatchObject({ protocol: "s7", port: 102, unitId: 1, wordOrder: "little", rack: 0, slot: 1 });
    expect(chooseProtocol(s7, "simulated")).not.toHaveProperty("port");
  });

  it("captures a faceplate from the screen's bounding box with its {{}} parameters", () => {
    const app = newApplication();
    const screen: HmiScreen = {
      ...app.screens[0]!,
      widgets: [
        {
          id: "a",
          kind: "lamp",
          rect: { x: 40, y: 60, w: 40, h: 20 },
          value: { kind: "expr", source: "{{Valve}}.Open" },
        },
        { id: "b", kind: "text", rect: { x: 150, y: 90, w: 50, h: 30 }, text: "{{Valve}} {{Area}}" },
      ],
    };
    const fp = captureFaceplate(screen, newFaceplate(app));
    expect(fp.size).toEqual({ width: 160, height: 60 });
    expect(fp.widgets.map((w) => [w.rect.x, w.rect.y])).toEqual([
      [0, 0],
      [110, 30],
    ]);
    expect(fp.params.map((p) => p.name)).toEqual(["Valve", "Area"]);
    expect(screen.widgets[0]!.rect.x).toBe(40);
  });
});
