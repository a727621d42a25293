import { untrack } from 'svelte';
import { RouteFollower } from './route-follower';
import type { Location } from './routes';
import type { Router } from './router.svelte';

/**
 * Acts on every route the router shows from now on (redirects, settings, remembering the last page); returns the
 * function that stops. The workspace app runs this while it is mounted.
 */
export function followRoutes(
  router: Router,
  openSettings: (location: Location) => void,
): { readonly follower: RouteFollower; readonly stop: () => void } {
  const follower = new RouteFollower(router, openSettings, router.loc);
  const stop = $effect.root(() => {
    $effect(() => {
      const location = router.loc;
      // Only the location decides; what following it reads of the router must not re-run this.
      untrack(() => follower.follow(location));
    });
  });
  return { follower, stop };
}
