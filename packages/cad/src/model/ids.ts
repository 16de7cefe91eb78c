// Entity ids: prefix, a page-wide counter, "_" and five random base-36 characters.
let counter = 0;

const BASE36 = "0123456789abcdefghijklmnopqrstuvwxyz";

export function newEntityId(prefix = "e", random: () => number = Math.random): string {
  counter += 1;
  let tail = "";
  for (let i = 0; i < 5; i++) tail += BASE36[Math.floor(random() * 36) % 36];
  return `${prefix}${counter}_${tail}`;
}
