// The controller's front plate: terminal strips with their LEDs, status LEDs,
// the name plate, the mode switch and the network port.

import { type ControllerFlags, type LadderTag, ControllerModel, plateLeds, plateMac } from "@kirv/ladder";

const off = "#4b5563";

function Led({ label, color, on }: { label: string; color: string; on: boolean }) {
  return (
    <span className="flex flex-col items-center gap-0.5" data-led={label} data-lit={on}>
      <span className="h-2 w-2 rounded-full" style={{ background: on ? color : off }} />
      <span className="font-mono text-[8px] text-[#1f2937]">{label}</span>
    </span>
  );
}

function Strip({ children }: { children: React.ReactNode }) {
  return <div className="flex flex-wrap items-end gap-1.5 rounded bg-[#d8dde3] px-2 py-1">{children}</div>;
}

const count = (n: number) => Array.from({ length: n }, (_, i) => i);

/** The plate's width in the room it has: 300 px at most; narrower, its strips and port line wrap. */
export const plateWidth = (room: number) => Math.round(Math.max(200, Math.min(300, room)));

export function ControllerFrontPlate({
  flags,
  inputs,
  outputs,
  width = 300,
}: {
  flags: ControllerFlags;
  inputs: readonly LadderTag[];
  outputs: readonly LadderTag[];
  width?: number;
}) {
  const leds = plateLeds(flags, inputs, outputs);
  const statusLed = (label: string, color: string, on: boolean) => (
    <span className="flex items-center gap-1" data-led={label} data-lit={on}>
      <span className="h-2 w-2 rounded-full" style={{ background: on ? color : off }} />
      <span className="text-[9px] text-[#cbd5e1]">{label}</span>
    </span>
  );
  return (
    <div
      role="img"
      aria-label={`${ControllerModel.model} front plate`}
      className="space-y-2 rounded-md bg-[#3f4a56] p-2 text-[10px]"
      style={{ width }}
    >
      <Strip>
        <Led label="L+" color="#ef4444" on={flags.powered} />
        <Led label="M" color="#64748b" on={flags.powered} />
        {count(ControllerModel.digitalInputs).map((n) => (
          <Led key={n} label={`I0.${n}`} color="#22c55e" on={leds.inputs[n] ?? false} />
        ))}
      </Strip>
      <div className="flex gap-2">
        <div className="flex flex-col gap-1">
          {statusLed("RUN", "#22c55e", leds.run)}
          {statusLed("STOP", "#f59e0b", leds.stop)}
          {statusLed("ERROR", "#ef4444", leds.error)}
          {statusLed("MAINT", "#eab308", leds.maint)}
        </div>
        <div className="min-w-0 flex-1 [overflow-wrap:anywhere]">
          <p className="font-black tracking-[0.3em] text-[#e2e8f0]">TAVORIN</p>
          <p className="text-[#93c5fd]">{ControllerModel.model}</p>
          <div className="text-[8.5px] leading-tight text-[#9ca3af]">
            <p>DC/DC/DC · 24 V DC</p>
            <p>Order TQR-212-1AE40-0XB0</p>
            <p>FW V4.2.1 · DI 8 · DQ 6 · AI 2</p>
            <p>{plateMac(flags.downloaded)}</p>
          </div>
        </div>
        <div className="flex flex-col items-center gap-0.5 text-[9px] text-[#cbd5e1]">
          <span>MODE</span>
          <span
            className="rounded-t px-1.5 font-semibold"
            style={{ background: flags.running ? "#22c55e" : "#4b5563", color: "#0f172a" }}
          >
            RUN
          </span>
          <span
            className="rounded-b px-1.5 font-semibold"
            style={{ background: flags.running ? "#4b5563" : "#f59e0b", color: "#0f172a" }}
          >
            STOP
          </span>
        </div>
      </div>
      <div className="flex flex-wrap items-center gap-x-2 gap-y-1 text-[9px] text-[#cbd5e1]">
        <span className="flex h-5 w-6 items-start justify-between rounded-sm bg-[#1f2937] p-0.5">
          <span className="h-1.5 w-1.5 rounded-full" style={{ background: flags.powered ? "#22c55e" : off }} />
          <span className="h-1.5 w-1.5 rounded-full" style={{ background: flags.running ? "#f59e0b" : off }} />
        </span>
        <span>
          <span className="block">X1 PROFINET</span>
          <span className="block text-[#9ca3af]">LINK · RX/TX</span>
        </span>
        <span className="ml-auto text-right">
          <span className="block">IP 192.168.0.1 / 24</span>
          <span className="block text-[#9ca3af]">X10 PROG · virtual</span>
        </span>
      </div>
      <Strip>
        {count(ControllerModel.digitalOutputs).map((n) => (
          <Led key={n} label={`Q0.${n}`} color="#f59e0b" on={leds.outputs[n] ?? false} />
        ))}
        <span className="ml-1 font-mono text-[8px] text-[#1f2937]">AI</span>
        {count(ControllerModel.analogInputs).map((n) => (
          <Led key={`ai${n}`} label={`AI${n}`} color="#38bdf8" on={leds.analog[n] ?? false} />
        ))}
      </Strip>
    </div>
  );
}
