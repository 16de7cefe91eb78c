// The back end writes RFC 3339 times in UTC with a fraction of 3, 6 or 9 digits only
// when it is not zero ("2026-03-01T09:30:00.123456+00:00"). Date parsing of fractions
// longer than milliseconds differs between script engines, so the fraction is cut to
// milliseconds before the text reaches Date.

const RFC3339 = /^(\d{4}-\d{2}-\d{2})[Tt ](\d{2}:\d{2}:\d{2})(?:\.(\d+))?([Zz]|[+-]\d{2}:\d{2})$/;

/** The time of an RFC 3339 text, or null when the text is empty or not such a time. */
export function parseTimestamp(text: string | null | undefined): Date | null {
  const match = text ? RFC3339.exec(text.trim()) : null;
  if (!match) return null;
  const [, date, time, fraction = "", offset = "Z"] = match;
  const millis = (fraction + "000").slice(0, 3);
  const parsed = new Date(`${date}T${time}.${millis}${offset.toUpperCase()}`);
  return Number.isNaN(parsed.getTime()) ? null : parsed;
}

/** The date in the user's locale, "-" when there is none. */
export function localeDate(text: string | null | undefined): string {
  const time = parseTimestamp(text);
  return time ? time.toLocaleDateString() : "-";
}

/** Date and time in the user's locale, "-" when there is none. */
export function localeDateTime(text: string | null | undefined): string {
  const time = parseTimestamp(text);
  return time ? time.toLocaleString() : "-";
}
