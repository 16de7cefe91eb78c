// A reason as the end of a note: with a full stop unless it has one.
export const asSentence = (reason: string) => (/[.!?]$/.test(reason) ? reason : `${reason}.`);
