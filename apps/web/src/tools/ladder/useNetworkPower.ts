// A network's own share of the last scan: the power it draws keeps its identity
// while a scan leaves that power as it was, so other networks' changes pass it by.
import { useMemo, useSyncExternalStore } from "react";
import type { Rung } from "@kirv/ladder";
import type { NetworkPower, PowerSource } from "./canvasTypes";
import { sameNetworkPower } from "./core/networkPower";

/** The rung's power from the source, the last one returned while the rung's own bytes are unchanged. */
function networkPowerOf(source: PowerSource, rung: Rung): () => NetworkPower {
  let kept: NetworkPower | null = null;
  return () => {
    const latest = source.getSnapshot();
    if (kept !== null && sameNetworkPower(rung, kept, latest)) return kept;
    // Only the two maps are kept, not the rest of the scan.
    kept = { elementPower: latest.elementPower, rungPower: latest.rungPower };
    return kept;
  };
}

export function useNetworkPower(source: PowerSource, rung: Rung): NetworkPower {
  const snapshot = useMemo(() => networkPowerOf(source, rung), [source, rung]);
  return useSyncExternalStore(source.subscribe, snapshot);
}
