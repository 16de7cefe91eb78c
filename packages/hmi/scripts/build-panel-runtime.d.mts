export declare const RUNTIME_TARGET: string;
export declare function bundlePanelRuntime(): Promise<string>;
