// One small function per back-end command. Rejections carry the back end's text unchanged.
import { invoke } from "./bridge";

export const ping = (): Promise<string> => invoke<string>("ping");
