// The question run of the monitor's and convert's assistants: read what the tool
// shows, ask the model with the tool's prompt, show the answer.
import { askModel, type RunContext, type RunResult } from "../../assistant";

export interface ToolQuestion {
  tool: "monitor" | "convert";
  readLabel: string;
  readDetail: string;
  context: string;
}

export async function askTool(
  question: string,
  { step, model, signal }: RunContext,
  asked: ToolQuestion,
): Promise<RunResult> {
  step.start("read", asked.readLabel);
  step.detail(asked.readDetail);
  step.start("ask", model ? `Asking ${model}` : "Asking the model");
  try {
    const reply = await askModel({ tool: asked.tool, context: asked.context, question, model, signal });
    step.detail(reply.model ? `${reply.model} replied` : "Reply received");
    return { text: reply.answer };
  } catch (reason) {
    const message = reason instanceof Error ? reason.message : "No answer came back";
    step.fail(message);
    throw new Error(message, { cause: reason });
  }
}
