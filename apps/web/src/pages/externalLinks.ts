// Addresses outside the application, opened in the system browser.
export const MODEL_SERVER_DOWNLOAD = "https://ollama.com/download";
