// A tag context holding only the given HMI tag values, for drawing widgets live.
import { buildTagSpace, createTagContext } from "../../src/index";

export const ctxWith = (values: Record<string, number>) =>
  createTagContext(
    buildTagSpace(
      [],
      Object.entries(values).map(([name, value]) => ({ name, value })),
    ),
  );
