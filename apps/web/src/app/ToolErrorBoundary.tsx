// Each tool's own place for an error it meets while drawing: the error shows
// there, the sidebar and every other tool stay usable, and the tool can be tried again.
import { Component, type ErrorInfo, type ReactNode } from "react";
import { useLocation } from "react-router";

interface BoundaryProps {
  name: string;
  resetKey: string;
  children: ReactNode;
}

interface BoundaryState {
  error: Error | null;
  resetKey: string;
}

class Boundary extends Component<BoundaryProps, BoundaryState> {
  override state: BoundaryState = { error: null, resetKey: this.props.resetKey };

  static getDerivedStateFromError(error: unknown): Partial<BoundaryState> {
    return { error: error instanceof Error ? error : new Error(String(error)) };
  }

  // Another address within the tool (another document) starts it afresh.
  static getDerivedStateFromProps(props: BoundaryProps, state: BoundaryState): Partial<BoundaryState> | null {
    return props.resetKey === state.resetKey ? null : { error: null, resetKey: props.resetKey };
  }

  override componentDidCatch(error: Error, info: ErrorInfo): void {
    console.error(`${this.props.name} stopped on an error`, error, info.componentStack);
  }

  override render() {
    const { error } = this.state;
    if (!error) return this.props.children;
    return (
      <div role="alert" className="m-6 max-w-xl rounded border border-red-200 bg-red-50 p-4 text-sm text-red-900">
        <p className="font-medium">{this.props.name} stopped on an error.</p>
        <p className="mt-1 break-words text-red-800">{error.message || error.name}</p>
        <p className="mt-2 text-red-800">
          The rest of the studio still works. Unsaved changes in this tool may be lost.
        </p>
        <button
          type="button"
          onClick={() => this.setState({ error: null })}
          className="mt-3 rounded border border-red-300 bg-white px-3 py-1 text-red-900 hover:bg-red-100"
        >
          Try again
        </button>
      </div>
    );
  }
}

export function ToolErrorBoundary({ name, children }: { name: string; children: ReactNode }) {
  const location = useLocation();
  return (
    <Boundary name={name} resetKey={`${location.pathname}${location.search}`}>
      {children}
    </Boundary>
  );
}
