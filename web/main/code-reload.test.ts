// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { documentReloadPorts } from './code-reload';

afterEach(() => history.replaceState(null, '', '#'));

describe('the window reload ports', () => {
  it('remember the reload in the current history entry, keeping what the router stored there', () => {
    history.replaceState({ routerMark: 3 }, '', '#/notes');
    const ports = documentReloadPorts(window, document);
    expect(ports.reloadedBefore()).toBe(false);

    ports.rememberReload();
    expect(ports.reloadedBefore()).toBe(true);
    expect(history.state).toMatchObject({ routerMark: 3 });
    expect(location.hash).toBe('#/notes');

    // A page opened afterwards is a new entry, which has not reloaded.
    history.pushState({ routerMark: 4 }, '', '#/todos');
    expect(ports.reloadedBefore()).toBe(false);
  });
});
