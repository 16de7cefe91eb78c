// A long list drawn in blocks of rows: a block far from the screen is an empty frame
// of its height, and a block is drawn again only when one of its items changed, so a
// scan over thousands of tags costs the rows near the screen.
import { memo, useRef, useState, type ReactNode } from "react";
import { useNearViewport } from "./useNearViewport";

export const blockSize = 32;

/** The items split into blocks of `size`; a list of one block stays one block. */
export function blocksOf<T>(items: readonly T[], size = blockSize): T[][] {
  const blocks: T[][] = [];
  for (let at = 0; at < items.length; at += size) blocks.push(items.slice(at, at + size));
  return blocks;
}

interface BlockProps<T> {
  items: readonly T[];
  first: number;
  row: (item: T, index: number) => ReactNode;
  rowHeight: number;
  className: string;
  heights: Map<number, number>;
  initiallyNear: boolean;
}

function sameBlock<T>(a: BlockProps<T>, b: BlockProps<T>): boolean {
  return (
    a.row === b.row &&
    a.first === b.first &&
    a.className === b.className &&
    a.items.length === b.items.length &&
    a.items.every((item, i) => item === b.items[i])
  );
}

const Block = memo(function Block<T>({
  items,
  first,
  row,
  rowHeight,
  className,
  heights,
  initiallyNear,
}: BlockProps<T>) {
  const frame = useRef<HTMLDivElement>(null);
  const near = useNearViewport(frame, initiallyNear, (height) => heights.set(first, height));
  if (!near) {
    return <div ref={frame} role="none" style={{ height: heights.get(first) ?? items.length * rowHeight }} />;
  }
  return (
    <div ref={frame} role="none" className={className}>
      {items.map((item, i) => row(item, first + i))}
    </div>
  );
}, sameBlock) as <T>(props: BlockProps<T>) => ReactNode;

/**
 * The rows of `items`. `row` must keep its identity while what it draws stays the same;
 * `className` spaces the rows inside a block as the list spaces its children.
 */
export function NearBlocks<T>({
  items,
  row,
  rowHeight,
  className = "",
}: {
  items: readonly T[];
  row: (item: T, index: number) => ReactNode;
  /** A row's height before it is drawn. */
  rowHeight: number;
  className?: string;
}) {
  const [heights] = useState(() => new Map<number, number>());
  if (items.length <= blockSize) return <>{items.map((item, i) => row(item, i))}</>;
  return (
    <>
      {blocksOf(items).map((block, b) => (
        <Block
          key={b}
          items={block}
          first={b * blockSize}
          row={row}
          rowHeight={rowHeight}
          className={className}
          heights={heights}
          initiallyNear={b === 0}
        />
      ))}
    </>
  );
}
