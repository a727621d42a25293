// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { currentBackend } from '../../records/index';
import { LocalVaultStore } from '../../vault/index';
import { freshVaultDocument } from '../../vault/testing/documents';
import { connectOverlayServices } from '../overlays/index';
import { Router } from '../router/router.svelte';
import { WorkspaceModel } from '../index';
import { FlushPorts } from './flush-ports';
import { WorkspaceLink } from './mounted-workspace';
import { WorkspaceSession } from './workspace-session.svelte';

const sessions: WorkspaceSession[] = [];

afterEach(() => {
  for (const session of sessions.splice(0)) session.stop();
  history.replaceState(null, '', '#');
});

function started(): {
  session: WorkspaceSession;
  store: LocalVaultStore;
  model: WorkspaceModel;
  link: WorkspaceLink;
  flushPorts: FlushPorts;
} {
  const vault = freshVaultDocument();
  const store = new LocalVaultStore({
    document: vault,
    persist: async () => undefined,
    audio: null,
  });
  const model = new WorkspaceModel();
  const link = new WorkspaceLink();
  const flushPorts = new FlushPorts();
  const session = new WorkspaceSession({
    store,
    prefs: vault.prefs,
    wiring: {
      router: new Router(window, () => undefined),
      model,
      link,
      flushPorts,
      connectOverlays: connectOverlayServices,
    },
    document,
    window,
    hasSettings: () => false,
    inert: () => false,
    frame: () => undefined,
  });
  session.start();
  sessions.push(session);
  return { session, store, model, link, flushPorts };
}

describe('the session of a mounted workspace', () => {
  it('connects the vault, the pipeline and the vault root’s line while it runs, and one stop undoes it all', async () => {
    const { session, store, model, link } = started();
    expect(document.documentElement.hasAttribute('data-vandu-workspace')).toBe(true);
    expect(currentBackend()).toBe(store.backend);
    await vi.waitFor(() => expect(model.ready).toBe(true));
    const flush = vi.spyOn(session, 'flush');
    await link.flush();
    expect(flush).toHaveBeenCalledOnce();

    sessions.splice(sessions.indexOf(session), 1);
    session.stop();
    expect(document.documentElement.hasAttribute('data-vandu-workspace')).toBe(false);
    expect(currentBackend()).toBeNull();
    expect(model.ready).toBe(false);
    await link.flush();
    expect(flush).toHaveBeenCalledOnce();
  });

  it('stops and saves a running recording when the vault root asks for a flush', async () => {
    const { model, link, flushPorts } = started();
    await vi.waitFor(() => expect(model.ready).toBe(true));
    const saved: string[] = [];
    flushPorts.connectRecording({
      cancelPendingStart: () => undefined,
      active: () => true,
      stopAndSave: async () => void saved.push('recording'),
      recording: () => true,
    });
    await link.flush();
    expect(saved).toEqual(['recording']);
  });
});
