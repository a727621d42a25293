import type { CDPSession, Locator, Page } from 'playwright-core';

// A finger on the page: real touch input through the browser's input domain, so the page sees the touch and
// pointer events (pointerType 'touch') a phone's screen sends, and the browser scrolls, cancels pointers and
// sends the click after a tap on its own. Moves are sent in steps over time, as a finger moves.

export interface Finger {
  /** Puts the finger down at a point of the viewport. */
  down(x: number, y: number): Promise<void>;
  /** Slides the finger to a point in `steps` moves spread over `ms`. */
  moveTo(x: number, y: number, options?: { steps?: number; ms?: number }): Promise<void>;
  /** Keeps the finger still. */
  hold(ms: number): Promise<void>;
  /** Lifts the finger. */
  up(): Promise<void>;
}

export interface Touchscreen {
  finger(): Finger;
  /** Presses at the point, slides by (dx, dy) over `ms` and lifts. */
  swipe(at: Point, dx: number, dy: number, ms?: number): Promise<void>;
  /** Presses at the point, holds still for `ms` and lifts. */
  longPress(at: Point, ms?: number): Promise<void>;
  close(): Promise<void>;
}

export interface Point {
  readonly x: number;
  readonly y: number;
}

const pause = (ms: number): Promise<void> => new Promise((done) => setTimeout(done, ms));

/** The middle of an element in viewport coordinates, shifted by (dx, dy). */
export async function middleOf(locator: Locator, dx = 0, dy = 0): Promise<Point> {
  const box = await locator.boundingBox();
  if (!box) throw new Error('the element has no box');
  return { x: box.x + box.width / 2 + dx, y: box.y + box.height / 2 + dy };
}

export async function touchscreen(page: Page): Promise<Touchscreen> {
  const session: CDPSession = await page.context().newCDPSession(page);
  const send = (type: 'touchStart' | 'touchMove' | 'touchEnd', points: Point[]) =>
    session.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(({ x, y }) => ({ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 })),
    });

  function finger(): Finger {
    let at: Point | null = null;
    return {
      async down(x, y) {
        at = { x, y };
        await send('touchStart', [at]);
      },
      async moveTo(x, y, { steps = 8, ms = 160 } = {}) {
        const from = at;
        if (!from) throw new Error('the finger is not down');
        for (let step = 1; step <= steps; step++) {
          at = {
            x: from.x + ((x - from.x) * step) / steps,
            y: from.y + ((y - from.y) * step) / steps,
          };
          await send('touchMove', [at]);
          await pause(ms / steps);
        }
      },
      hold: (ms) => pause(ms),
      async up() {
        at = null;
        await send('touchEnd', []);
      },
    };
  }

  return {
    finger,
    async swipe(point, dx, dy, ms = 160) {
      const one = finger();
      await one.down(point.x, point.y);
      await one.moveTo(point.x + dx, point.y + dy, { ms });
      await one.up();
    },
    async longPress(point, ms = 600) {
      const one = finger();
      await one.down(point.x, point.y);
      await one.hold(ms);
      await one.up();
    },
    close: () => session.detach(),
  };
}
