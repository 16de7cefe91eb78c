// Updates: the stored "look at start" choice, and a check driven by the shell's update service.
import { useState } from "react";
import { setCheckForUpdates } from "../../api/commands";
import { checkForUpdate, downloadAndInstallUpdate } from "../../api/updater";
import type { UpdateInfo } from "../../api/types";
import { errorMessage, reasonText } from "../../format/errorText";
import { Button } from "../../ui/Button";

export const UNREACHABLE = "The update site could not be reached to check for a new version.";

const ignore = () => {};

export function updateHeadline(update: UpdateInfo): string {
  return `Version ${update.version} is available` + (update.date ? ` · ${update.date.slice(0, 10)}` : "");
}

export interface UpdatesSectionProps {
  /** The stored choice once the settings have been read; false when they could not be. */
  stored: boolean | null;
}

export function UpdatesSection({ stored }: UpdatesSectionProps) {
  const [picked, setPicked] = useState<boolean | null>(null);
  const [checking, setChecking] = useState(false);
  const [installing, setInstalling] = useState(false);
  const [message, setMessage] = useState<string | null>(null);
  const [update, setUpdate] = useState<UpdateInfo | null>(null);
  const ticked = picked ?? stored ?? false;

  const toggle = (enabled: boolean) => {
    setPicked(enabled);
    setCheckForUpdates(enabled).catch(ignore);
  };

  const check = async () => {
    setChecking(true);
    setMessage(null);
    setUpdate(null);
    try {
      const found = await checkForUpdate();
      if (found) setUpdate(found);
      else setMessage("You are on the latest version.");
    } catch (reason) {
      const text = reasonText(reason);
      setMessage(text === null ? UNREACHABLE : `Could not check: ${text}`);
    } finally {
      setChecking(false);
    }
  };

  const install = async () => {
    setInstalling(true);
    setMessage(null);
    try {
      await downloadAndInstallUpdate();
    } catch (reason) {
      setMessage(errorMessage(reason, "The update could not be installed."));
    } finally {
      setInstalling(false);
    }
  };

  return (
    <section className="flex flex-col gap-4">
      <div>
        <h2 className="text-base font-semibold text-ink-900">Updates</h2>
        <p className="mt-1 text-sm text-ink-500">Off by default, and it stays off until you say otherwise.</p>
        <p className="text-sm text-ink-500">
          Every update is signed, and one that is not is refused before anything is written to disk.
        </p>
      </div>
      <label className="flex items-start gap-3">
        <input
          type="checkbox"
          checked={ticked}
          onChange={(event) => toggle(event.target.checked)}
          className="mt-0.5 h-4 w-4 accent-teal-500"
        />
        <span>
          <span className="block text-sm font-medium text-ink-900">Look for a new version when KIRV starts</span>
          <span className="block text-xs text-ink-500">
            Leave this off on a machine that is not supposed to reach the internet.
          </span>
        </span>
      </label>
      <div>
        <Button variant="outline" onClick={check} disabled={checking || installing}>
          {checking ? "Checking…" : "Check now"}
        </Button>
      </div>
      {update && (
        <div className="rounded-lg border border-teal-100 bg-teal-50 p-4">
          <p className="text-sm font-semibold text-ink-900">{updateHeadline(update)}</p>
          {update.notes && <p className="mt-2 text-sm whitespace-pre-line text-ink-700">{update.notes}</p>}
          <div className="mt-3 flex items-center gap-3">
            <Button variant="primary" onClick={install} disabled={installing}>
              {installing ? "Installing…" : "Download and install"}
            </Button>
            <p className="text-xs text-ink-500">
              KIRV closes and reopens itself once it is done. Save your work first.
            </p>
          </div>
        </div>
      )}
      {message && (
        <p role="status" className="text-sm text-ink-700">
          {message}
        </p>
      )}
    </section>
  );
}
