// The Security tab: the role the designer acts as, and the controls that ask for one.
import { ROLES, type HmiApplication } from "@kirv/hmi";
import { Choice } from "../fields";
import { cap, Note, type TabProps } from "./parts";

export function SecurityTab({ doc, onChange }: TabProps) {
  const guarded = doc.screens.flatMap((s) => s.widgets).filter((w) => w.requiresRole !== undefined);
  return (
    <>
      <Note>
        Four levels, because an HMI's security exists to stop the wrong action rather than to model an organisation, and
        a scheme an operator cannot explain becomes a single shared login.
      </Note>
      <Choice
        label="Acting as"
        value={doc.role}
        options={ROLES.map((r) => [r, cap(r)] as const)}
        onChange={(v) => onChange((a) => ({ ...a, role: v as HmiApplication["role"] }))}
      />
      <Note>
        This is a design and demonstration setting, not a credential. Nothing here authenticates anybody, and switching
        role needs no password. It exists so a screen can be built and reviewed against what each role may touch, and so
        the requirement can be handed over.
      </Note>
      {guarded.length === 0 && (
        <Note>None. Set one on a control in Properties, and anybody below that role sees it greyed.</Note>
      )}
      {guarded.map((w) => (
        <div key={w.id} className="text-xs">
          {w.kind} · {w.name ?? w.text ?? w.id} · {w.requiresRole}
        </div>
      ))}
    </>
  );
}
