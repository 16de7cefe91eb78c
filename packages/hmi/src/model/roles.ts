// Operator roles, lowest first: a control asking for a role may be operated
// under that role or any later one.

import type { Role } from "./types";

export const ROLES: readonly Role[] = ["view", "operate", "supervise", "engineer"];

/** True when the application's role comes at or after the required one. */
export function roleAllows(role: string, required: string | undefined): boolean {
  if (required === undefined) return true;
  const need = ROLES.indexOf(required as Role);
  return need >= 0 && ROLES.indexOf(role as Role) >= need;
}
