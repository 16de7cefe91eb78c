// A page's scrolling column of limited width.
import type { ReactNode } from "react";
import { joinClasses } from "../ui/joinClasses";

export function PageColumn({ wide = false, children }: { wide?: boolean; children: ReactNode }) {
  return (
    <div className="h-full overflow-y-auto">
      <div className={joinClasses("mx-auto w-full px-8 pt-10 pb-16", wide ? "max-w-[56rem]" : "max-w-[48rem]")}>
        {children}
      </div>
    </div>
  );
}
