// The Connection tab: the protocol settings recorded for handing over.
import { PROTOCOLS, type Protocol } from "@kirv/hmi";
import { chooseProtocol, pollOr, timeoutOr } from "../core/setupEdits";
import { Choice, NumberInput, TextInput } from "../fields";
import { Note, type TabProps } from "./parts";

export function ConnectionTab({ doc, onChange }: TabProps) {
  const c = doc.connection;
  const info = PROTOCOLS.find((p) => p.protocol === c.protocol);
  const edit = (patch: object) => onChange((a) => ({ ...a, connection: { ...a.connection, ...patch } }));
  return (
    <>
      <Note>
        Configured and exported, never dialled. KIRV does not open sockets to plant equipment: Run is driven by this
        project's ladder program, which is what makes a screen testable at a desk. These settings exist because the
        design has to be recorded and handed over, and because a screen built against the wrong word order is a
        commissioning day nobody enjoys.
      </Note>
      <Choice
        label="Protocol"
        value={c.protocol}
        options={PROTOCOLS.map((p) => [p.protocol, p.label] as const)}
        onChange={(v) => onChange((a) => ({ ...a, connection: chooseProtocol(a.connection, v as Protocol) }))}
      />
      {info && <Note>{info.hint}</Note>}
      {c.protocol !== "simulated" && (
        <>
          <TextInput
            label="Endpoint"
            value={c.endpoint ?? ""}
            placeholder={c.protocol === "opcua" ? "opc.tcp://10.0.0.5:4840" : "10.0.0.5"}
            onChange={(endpoint) => edit({ endpoint })}
          />
          <NumberInput label="Port" value={c.port ?? info?.defaultPort ?? 0} onChange={(port) => edit({ port })} />
        </>
      )}
      {c.protocol === "s7" && (
        <>
          <NumberInput label="Rack" value={c.rack ?? 0} onChange={(rack) => edit({ rack })} />
          <NumberInput label="Slot" value={c.slot ?? 1} onChange={(slot) => edit({ slot })} />
          <Note>1 on an S7-1200/1500, 2 on most S7-300/400.</Note>
        </>
      )}
      {c.protocol === "modbus-tcp" && (
        <>
          <NumberInput label="Unit id" value={c.unitId ?? 1} onChange={(unitId) => edit({ unitId })} />
          <Choice
            label="Word order"
            value={c.wordOrder ?? "big"}
            options={[
              ["big", "Big endian (high word first)"],
              ["little", "Little endian (low word first)"],
            ]}
            onChange={(wordOrder) => edit({ wordOrder })}
          />
          <Note>Modbus carries no types, so this has to be stated rather than guessed.</Note>
        </>
      )}
      {c.protocol === "ethernet-ip" && (
        <>
          <TextInput label="CIP path" value={c.path ?? ""} onChange={(path) => edit({ path })} />
          <Note>Backplane, slot. 1,0 reaches a controller in slot 0.</Note>
        </>
      )}
      <NumberInput label="Poll" value={c.pollMs} onChange={(n) => edit({ pollMs: pollOr(n) })} />
      <Note>Milliseconds between reads.</Note>
      <NumberInput label="Timeout" value={c.timeoutMs} onChange={(n) => edit({ timeoutMs: timeoutOr(n) })} />
      <Note>Before a read is called failed.</Note>
    </>
  );
}
