// Stored programs as sources of the monitor and convert views.

export * from "./programSource";
