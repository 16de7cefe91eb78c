import { useEffect, useState } from "react";
import { ping } from "../api/commands";

type BackEnd = { state: "waiting" } | { state: "answered"; text: string } | { state: "failed"; text: string };

export function HomePage() {
  const [backEnd, setBackEnd] = useState<BackEnd>({ state: "waiting" });

  useEffect(() => {
    ping().then(
      (text) => setBackEnd({ state: "answered", text }),
      (error: unknown) => setBackEnd({ state: "failed", text: String(error) }),
    );
  }, []);

  return (
    <main className="flex min-h-screen flex-col items-center justify-center gap-3 bg-slate-950 text-slate-100">
      <h1 className="text-3xl font-semibold tracking-tight">KIRV Studio</h1>
      <p data-testid="backend-status" className="text-sm text-slate-400">
        {backEnd.state === "waiting" && "Reaching the back end…"}
        {backEnd.state === "answered" && `Back end: ${backEnd.text}`}
        {backEnd.state === "failed" && `Back end unreachable: ${backEnd.text}`}
      </p>
    </main>
  );
}
