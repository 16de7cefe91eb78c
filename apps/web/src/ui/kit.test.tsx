import { describe, expect, it } from "vitest";
import { render, screen } from "@testing-library/react";
import { Button } from "./Button";
import { BrandMark } from "./BrandMark";
import { ProductMark } from "./ProductMark";
import { SpinningMark } from "./SpinningMark";

describe("Button", () => {
  it("is a button of the default look and size, with the caller's classes winning", () => {
    render(<Button className="h-8 bg-danger">Go</Button>);
    const button = screen.getByRole("button", { name: "Go" });
    expect(button.getAttribute("type")).toBe("button");
    const classes = button.className.split(" ");
    expect(classes).toEqual(expect.arrayContaining(["h-8", "bg-danger", "px-4", "text-white", "rounded-[0.375rem]"]));
    expect(classes).not.toContain("h-10");
    expect(classes).not.toContain("bg-ink-900");
    expect(Button.displayName).toBe("Button");
  });

  it.each([
    ["primary", "lg", ["bg-teal", "hover:bg-teal-500", "h-12", "px-6", "text-base"]],
    ["outline", "sm", ["border", "border-ink-200", "bg-transparent", "h-8", "px-3"]],
    ["ghost", "icon", ["hover:bg-ink-100", "h-10", "w-10"]],
    ["secondary", "md", ["bg-ink-100", "text-ink-900", "hover:bg-ink-200", "h-10", "px-4"]],
  ] as const)("gives the %s variant in size %s its look", (variant, size, expected) => {
    render(
      <Button variant={variant} size={size}>
        x
      </Button>,
    );
    expect(screen.getByRole("button").className.split(" ")).toEqual(expect.arrayContaining([...expected]));
  });

  it("lends its classes to a wrapped link with asChild, which stays a link", () => {
    render(
      <Button asChild variant="primary">
        <a href="/chat">Open chat</a>
      </Button>,
    );
    const link = screen.getByRole("link", { name: "Open chat" });
    expect(link.getAttribute("href")).toBe("/chat");
    expect(link.className).toContain("bg-teal");
    expect(screen.queryByRole("button")).toBeNull();
  });
});

describe("brand images", () => {
  it.each([
    [undefined, 28, 120],
    [17, 17, 73],
  ])("draws the wordmark %s px high in proportion", (size, height, width) => {
    render(<BrandMark size={size} />);
    const image = screen.getByAltText("KIRV");
    expect(image.getAttribute("src")).toBe("/brand/wordmark.png");
    expect([image.getAttribute("height"), image.getAttribute("width")]).toEqual([String(height), String(width)]);
  });

  it("picks the image by tone", () => {
    const { container } = render(
      <>
        <BrandMark tone="dark" />
        <BrandMark tone="auto" />
        <BrandMark variant="icon" />
      </>,
    );
    const [dark, auto, icon] = screen.getAllByAltText("KIRV");
    expect(dark!.getAttribute("src")).toBe("/brand/wordmark-dark.png");
    expect(auto!.getAttribute("src")).toBe("/brand/wordmark.png");
    expect(container.querySelector("source")?.getAttribute("media")).toBe("(prefers-color-scheme: dark)");
    expect(container.querySelector("source")?.getAttribute("srcset")).toBe("/brand/wordmark-dark.png");
    expect([icon!.getAttribute("src"), icon!.getAttribute("width")]).toEqual(["/brand/icon-512.png", "32"]);
  });

  it("draws the product mark as two crossing bars, named only when titled", () => {
    const { container } = render(
      <>
        <ProductMark />
        <ProductMark size={70} title="KIRV" />
      </>,
    );
    const [plain, titled] = [...container.querySelectorAll("svg")];
    expect(plain!.getAttribute("aria-hidden")).toBe("true");
    expect([plain!.getAttribute("height"), plain!.getAttribute("width")]).toEqual(["24", String((195 * 24) / 140)]);
    expect([...plain!.querySelectorAll("polygon")].map((p) => p.getAttribute("points"))).toEqual([
      "1,0 35,0 195,140 161,140",
      "160,0 194,0 34,140 0,140",
    ]);
    expect(screen.getByRole("img", { name: "KIRV" })).toBe(titled);
    expect(titled!.getAttribute("width")).toBe("97.5");
  });

  it("spins the mark as a hidden busy sign with a label for screen readers", () => {
    const { container } = render(<SpinningMark size={20} seconds={1.5} label="Thinking" />);
    const box = container.querySelector(".kirv-spin") as HTMLElement;
    expect(box.getAttribute("aria-hidden")).toBe("true");
    expect([box.style.width, box.style.height, box.style.getPropertyValue("--kirv-spin-seconds")]).toEqual([
      "20px",
      "20px",
      "1.5s",
    ]);
    expect(Number(box.querySelector("svg")!.getAttribute("width"))).toBeCloseTo(14.4);
    expect(screen.getByText("Thinking").className).toBe("sr-only");
  });
});
