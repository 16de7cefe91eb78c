// Connection protocols. The connection is recorded and exported only: operate
// mode and panels always run against the simulated controller.

import type { ConnectionConfig, Protocol } from "./types";

export interface ProtocolInfo {
  readonly protocol: Protocol;
  readonly label: string;
  readonly defaultPort?: number;
  /** Keys set when the protocol is chosen. */
  readonly defaults: Partial<ConnectionConfig>;
  readonly hint: string;
}

export const PROTOCOLS: readonly ProtocolInfo[] = [
  {
    protocol: "simulated",
    label: "Simulated",
    defaults: {},
    hint: "Driven by this project's ladder program. What Run uses, and the only one that moves.",
  },
  {
    protocol: "opcua",
    label: "OPC UA",
    defaultPort: 4840,
    defaults: {},
    hint: "Vendor-neutral. An endpoint URL and a security policy.",
  },
  {
    protocol: "modbus-tcp",
    label: "Modbus TCP",
    defaultPort: 502,
    defaults: { unitId: 1, wordOrder: "big" },
    hint: "Registers, a unit id, and a word order you must state.",
  },
  {
    protocol: "ethernet-ip",
    label: "EtherNet/IP",
    defaultPort: 44818,
    defaults: { path: "1,0" },
    hint: "Rockwell. Tag-based, addressed by CIP path.",
  },
  {
    protocol: "s7",
    label: "S7 comms",
    defaultPort: 102,
    defaults: { rack: 0, slot: 1 },
    hint: "Siemens. Rack and slot, data blocks.",
  },
];

export const DEFAULT_CONNECTION: ConnectionConfig = { protocol: "simulated", pollMs: 250, timeoutMs: 3000 };
