// The request that the new-project form sends: the name trimmed, an empty client or
// job number sent as null.
import type { NewProjectFolder } from "../../api/commands";

export interface NewProjectFields {
  name: string;
  client: string;
  code: string;
}

export const canCreate = (fields: NewProjectFields) => fields.name.trim() !== "";

const orNull = (text: string) => (text.trim() === "" ? null : text.trim());

export function newProjectRequest(parent: string, fields: NewProjectFields): NewProjectFolder {
  return { parent, name: fields.name.trim(), client: orNull(fields.client), code: orNull(fields.code) };
}
