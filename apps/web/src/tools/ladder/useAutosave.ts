// Saving: the save-now operation, the autosave 1200 ms after the last change of
// anything stored, and a flush of a pending save when the editor goes away (a
// switch of program, leaving the page, closing the window).

import { useCallback, useEffect, useRef, useState } from "react";
import { type LadderProgram, saveDigest, storedProgram } from "@kirv/ladder";
import type { LadderStorage } from "./ladderStorage";

export const autosaveDelayMs = 1200;

export interface SaveState {
  saving: boolean;
  dirty: boolean;
  savedAt: Date | null;
  errorLine: string | null;
  saveNow: () => Promise<boolean>;
  /** Whether anything stored differs from what was last written, now. */
  unsaved: () => boolean;
}

interface AutosaveArgs {
  projectId: string;
  storage: LadderStorage;
  latest: () => LadderProgram | null;
  name: () => string;
  digest: string | null;
  running: boolean;
  onSaved: () => void;
}

/** The text of a refused save: the back end's own reason when it gave one. */
export function saveErrorText(reason: unknown): string {
  const text = reason instanceof Error ? reason.message : typeof reason === "string" ? reason : "";
  return text.trim() === "" ? "Could not save." : `Could not save: ${text.trim()}`;
}

export function useAutosave({ projectId, storage, latest, name, digest, running, onSaved }: AutosaveArgs): SaveState {
  const [saving, setSaving] = useState(false);
  const [dirty, setDirty] = useState(false);
  const [savedAt, setSavedAt] = useState<Date | null>(null);
  const [errorLine, setErrorLine] = useState<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const firstSeen = useRef(false);
  const digestRef = useRef(digest);
  const savedDigest = useRef<string | null>(null);
  const onSavedRef = useRef(onSaved);
  useEffect(() => {
    digestRef.current = digest;
    onSavedRef.current = onSaved;
  });

  const cancelTimer = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };

  const write = useCallback(() => {
    const program = latest();
    if (!program) return null;
    const title = name();
    const written = saveDigest(program, title);
    return { written, done: storage.save(projectId, { name: title, program: storedProgram(program, title) }) };
  }, [latest, name, projectId, storage]);

  const saveNow = useCallback(async (): Promise<boolean> => {
    const started = write();
    if (!started) return false;
    setSaving(true);
    setErrorLine(null);
    try {
      await started.done;
    } catch (reason) {
      setErrorLine(saveErrorText(reason));
      setDirty(true);
      setSaving(false);
      return false;
    }
    savedDigest.current = started.written;
    setSavedAt(new Date());
    setSaving(false);
    // Only what is on screen counts as saved; a pending save of the same content is no longer needed.
    if (started.written === digestRef.current) {
      cancelTimer();
      setDirty(false);
    }
    onSavedRef.current();
    return true;
  }, [write]);

  useEffect(() => {
    if (digest === null) return;
    if (!firstSeen.current) {
      firstSeen.current = true;
      savedDigest.current = digest;
      return;
    }
    setDirty(true);
    cancelTimer();
    if (running) return;
    timer.current = setTimeout(() => {
      timer.current = null;
      void saveNow();
    }, autosaveDelayMs);
  }, [digest, running, saveNow]);

  // A change not yet stored is written when the editor goes away or the page is left.
  const flush = useRef(() => {});
  useEffect(() => {
    flush.current = () => {
      // A pending save goes either way: written now, or not needed (an edit undone back to what is stored).
      cancelTimer();
      if (digestRef.current === null || digestRef.current === savedDigest.current) return;
      const started = write();
      started?.done.catch(() => {});
      if (started) savedDigest.current = started.written;
    };
  });
  useEffect(() => {
    const onPageHide = () => flush.current();
    window.addEventListener("pagehide", onPageHide);
    return () => {
      window.removeEventListener("pagehide", onPageHide);
      flush.current();
    };
  }, []);

  const unsaved = useCallback(
    () => digestRef.current !== null && firstSeen.current && digestRef.current !== savedDigest.current,
    [],
  );

  return { saving, dirty, savedAt, errorLine, saveNow, unsaved };
}
