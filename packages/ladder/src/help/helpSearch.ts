// Finding a topic: by id (an unknown id shows the first topic) or by a search
// scored over each topic's text.

import type { HelpBlock, HelpTopic } from "./helpTopic";
import { helpTopics } from "./helpTopics";

/** The topic with an id; an id not in the list gives the first topic. */
export function helpTopicById(id: string, topics: readonly HelpTopic[] = helpTopics): HelpTopic {
  return topics.find((t) => t.id === id) ?? topics[0]!;
}

/** The title of the topic with an id, none for an id not in the list (no help link then). */
export function helpTopicTitle(id: string, topics: readonly HelpTopic[] = helpTopics): string | undefined {
  return topics.find((t) => t.id === id)?.title;
}

function blockText(block: HelpBlock): string {
  switch (block.kind) {
    case "p":
    case "note":
      return block.text;
    case "steps":
    case "list":
      return block.items.join(" ");
    case "keys":
      return block.items.map(([key, meaning]) => `${key} ${meaning}`).join(" ");
    case "instructions":
      return "";
  }
}

/** A topic's searchable text in lower case. */
export function topicSearchText(topic: HelpTopic): string {
  return [topic.title, topic.summary, ...topic.keywords, ...topic.body.map(blockText)].join(" ").toLowerCase();
}

/** The query as searched: trimmed and in lower case; empty means no search. */
export const searchQuery = (text: string) => text.trim().toLowerCase();

/** 10 for the whole query in the text, 20 more in the title, 2 per query word in the text. */
export function topicScore(topic: HelpTopic, query: string): number {
  const text = topicSearchText(topic);
  let score = 0;
  if (text.includes(query)) score += 10;
  if (topic.title.toLowerCase().includes(query)) score += 20;
  for (const word of query.split(/\s+/)) if (word && text.includes(word)) score += 2;
  return score;
}

/** Topics matching a query, highest score first, ties in list order; none for an empty query. */
export function searchHelp(text: string, topics: readonly HelpTopic[] = helpTopics): HelpTopic[] {
  const query = searchQuery(text);
  if (query === "") return [];
  return topics
    .map((topic, order) => ({ topic, order, score: topicScore(topic, query) }))
    .filter((hit) => hit.score > 0)
    .sort((a, b) => b.score - a.score || a.order - b.order)
    .map((hit) => hit.topic);
}

/** The text shown when nothing matched. */
export const nothingMatched = (query: string) =>
  `Nothing matched “${query}”. Try a word from the thing you are stuck on, “timer”, “branch”, “download”.`;
